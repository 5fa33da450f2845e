/*
 * Runs the fade-in of one kind of make-up on the model's face. A dropped tool or a choice from the
 * lists leads to onDragEnded, which reads the kind and item number from the preferences, fills a
 * Fade and hands it to the fade coroutine. That coroutine steps the layer's opacity with the
 * blocker up, then puts the tool away. The preferences must be written before onDragEnded is
 * called, as nothing is passed in.
 */
#include "freemode/dropArea.h"

#include <utility>

#include "engine/Inspector.h"
#include "engine/anim/Animator.h"
#include "freemode/FreeUi.h"
#include "freemode/listSubCategoryManager.h"
#include "freemode/soundManager.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

// One routine's recipe: its tool animation, its layer (and sprite), the opacity steps and the
// drag tool put away at the end.
struct dropArea::Fade {
  std::string animation;
  Layer layer;
  std::string sprite;
  // False keeps the sprite the layer already has; the layer is then enabled only if that sprite is
  // not empty.
  bool setSprite = true;
  bool tintWhite = false;
  bool useTint = false;
  engine::Color tint = engine::Color::white();
  /// Opacity, then the wait after it (a negative wait: none, the routine ends there).
  std::vector<std::pair<float, float>> steps;
  std::string endAnimation;
  /// The model's own brows, which fade out as new ones fade in.
  bool brows = false;
  engine::Weak<engine::GameObject> tool;
  /// A second layer shown at the start (the closed-eye shadow).
  Layer extra;
  std::string extraSprite;
};

namespace {
engine::Animator* animatorOf(engine::Component* c) { return c->gameObject()->GetComponent<engine::Animator>(); }
void forwardClick() { soundManager::play(&soundManager::forwardButtonClick); }
}  // namespace

// Channels are 8-bit values divided by 255, so the green of shade 2 is 225/255 = 0.8823529. On
// false, tint is left as the caller had it.
bool dropArea::foundationTint(int number, engine::Color& tint) {
  switch (number) {
    case 1: tint = {1.0f, 1.0f, 1.0f, 1.0f}; return true;
    case 2: tint = {1.0f, 0.8823529f, 0.9098039f, 1.0f}; return true;
    case 3: tint = {1.0f, 0.9137255f, 0.8470588f, 1.0f}; return true;
    default: return false;
  }
}

void dropArea::OnEnable() { instance = this; }

void dropArea::dropTool(engine::Component* tool) {
  dropArea* area = instance.get();
  if (!area || !tool) return;
  // The test takes the tool's own world position, not the pointer's; a drop outside this object's
  // rectangle starts nothing.
  if (area->gameObject()->transform().worldRect().contains(tool->transform().worldPosition())) area->onDragEnded();
}

void dropArea::onDragEnded() {
  engine::Animator* anim = animatorOf(this);
  if (anim) anim->setEnabled(true);
  Object = prefs().GetString("selectedObject");
  listSubCategoryManager* lists = listSubCategoryManager::instance.get();
  auto tool = [&](engine::Weak<engine::GameObject> listSubCategoryManager::*field) {
    return lists ? lists->*field : engine::Weak<engine::GameObject>();
  };
  auto number = [](const char* key) { return prefs().GetInt(key, 0); };
  Fade f;
  // Fills what all kinds share; the flags keep their defaults unless a branch sets them after this
  // call.
  auto recipe = [&](const char* animation, const Layer& layer, const std::string& sprite,
                    std::vector<std::pair<float, float>> steps,
                    engine::Weak<engine::GameObject> listSubCategoryManager::*drag) {
    f.animation = animation;
    f.layer = layer;
    f.sprite = sprite;
    f.steps = std::move(steps);
    f.tool = tool(drag);
  };
  using L = listSubCategoryManager;
  if (Object == "lipstick") {
    const int n = number("lipstick");
    if (n < 1 || n > 12) {
      forwardClick();
      return;
    }
    // Four waits of one second: the layer turns opaque after three, and the put-back animation
    // gets the fourth before the animator stops. No sprite is set because lipstick1 wears it
    // before starting the routine.
    recipe("applyLipstick", lipsticks, "", {{0, 1}, {0.4f, 1}, {0.7f, 1}, {1, 1}}, &L::lipstickDrag);
    f.setSprite = false;
    f.tintWhite = true;
    f.endAnimation = "dropBackLipstick";
  } else if (Object == "foundation") {
    engine::Color tint;
    if (!foundationTint(number("foundation"), tint)) {
      forwardClick();
      return;
    }
    recipe("applyFoundation", foundation, foundationSprite, {{0, 2.5f}, {0.4f, 2}, {0.7f, 1.7f}, {1, 0.4f}},
           &L::foundationDrag);
    f.useTint = true;
    f.tint = tint;
  } else if (Object == "liners") {
    // Stored numbers count from 1, so 3 picks index 2. The closing wait of -1 ends the routine as
    // soon as the opacity reaches 1, three seconds in.
    recipe("dragLiner", eyeLiners, spriteAt(eyeLinersSprite, number("eyeLiners") - 1),
           {{0, 1}, {0.4f, 1}, {0.8f, 1}, {1, -1}}, &L::linerDrag);
  } else if (Object == "lashes") {
    recipe("dragMascara", eyeLashes, spriteAt(eyeLashesSprite, number("eyeLashes") - 1),
           {{0, 1.3f}, {0.4f, 1.3f}, {0.8f, 1.4f}, {1, -1}}, &L::lashesDrag);
  } else if (Object == "eyeShadow") {
    const int n = number("eyeShadow");
    recipe("dragEyeShadow", eyeShadow, spriteAt(eyeShadowSprite, n - 1), {{0, 1}, {0.4f, 1}, {0.8f, 1}, {1, -1}},
           &L::eyeShadowDrag);
    f.extra = closedEyeShadow;
    // The closed-eye list is indexed by n itself: a stored 2 takes index 1 of eyeShadowSprite but
    // index 2 of closedEyeShadowSprite.
    f.extraSprite = spriteAt(closedEyeShadowSprite, n);
  } else if (Object == "eyeBrows") {
    recipe("dragEyeBrows", eyeBrows, spriteAt(eyeBrowsSprite, number("eyeBrows") - 1),
           {{0, 1}, {0.4f, 1}, {0.8f, 1}, {1, -1}}, &L::eyeBrowDrag);
    f.brows = true;
  } else if (Object == "blush") {
    // Starts at 0.3 rather than 0, so the colour shows from the first moment; the waits add up to
    // 4.1 seconds.
    recipe("dragBlushBrush", blush, spriteAt(blushSprite, number("blush") - 1),
           {{0.3f, 1.4f}, {0.5f, 1.3f}, {0.8f, 1.2f}, {1, 0.2f}}, &L::blushDrag);
  } else if (Object == "contour") {
    recipe("dragContourBrush", contour, contourSprite, {{0.3f, 1.4f}, {0.5f, 1.3f}, {0.8f, 1.2f}, {1, 0.2f}},
           &L::contourDrag);
  } else {
    if (anim) anim->setEnabled(false);
    forwardClick();
    return;
  }
  StartCoroutine(fade(std::move(f)));
  forwardClick();
}

// Takes the recipe by value, so the coroutine keeps its own copy across the waits, after
// onDragEnded has returned.
engine::Routine dropArea::fade(Fade f) {
  // A count rather than a flag, so busy() stays true while a second routine still runs after the
  // first ends.
  ++running_;
  setShown(buttonLock2, true);
  if (engine::Animator* anim = animatorOf(this)) {
    anim->setEnabled(true);
    anim->Play(f.animation);
  }
  soundManager::play(&soundManager::makeupTool);
  engine::Image* layer = f.layer.get();
  if (layer) {
    if (f.setSprite) wear(f.layer, f.sprite);
    else layer->setEnabled(!layer->sprite.empty());
    // Both colour changes must come before base is read below, or the first step would write the
    // old colour back.
    if (f.tintWhite) layer->color = engine::Color::white();
    if (f.useTint) layer->color = f.tint;
  }
  if (f.extra.get()) wear(f.extra, f.extraSprite);
  // The colour the layer had when the routine began; only its opacity changes from here.
  const engine::Color base = layer ? layer->color : engine::Color::white();
  engine::Image* own = f.brows ? eyeBrowsDefault.get() : nullptr;
  // The default brows take the new layer's colour at full opacity, so the cross-fade changes
  // strength and not hue.
  if (own) own->color = {base.r, base.g, base.b, 1.0f};
  // Runs parallel to the four brow steps: when the new brows reach 0.4 the old ones drop to 0.7,
  // and at 1 they are gone.
  const float browSteps[] = {1.0f, 0.7f, 0.3f, 0.0f};
  for (size_t i = 0; i < f.steps.size(); ++i) {
    auto [alpha, wait] = f.steps[i];
    // Looked up again on each step because the image may have been destroyed during the wait.
    if (auto* l = f.layer.get()) l->color = {base.r, base.g, base.b, alpha};
    if (f.brows && i < 4)
      if (auto* b = eyeBrowsDefault.get()) b->color.a = browSteps[i];
    if (i + 1 == f.steps.size() && !f.endAnimation.empty())
      if (engine::Animator* anim = animatorOf(this)) anim->Play(f.endAnimation);
    if (wait >= 0) co_await engine::Seconds(wait);
  }
  setShown(buttonLock2, false);
  if (engine::Animator* anim = animatorOf(this)) anim->setEnabled(false);
  if (listSubCategoryManager* lists = listSubCategoryManager::instance.get()) setShown(lists->lipstickBg, false);
  setShown(f.tool, false);
  --running_;
}

}  // namespace velmora::freemode

using velmora::freemode::dropArea;
ENGINE_INSPECT(dropArea) {
  using A = dropArea;
  cls.field("lipsticks", &A::lipsticks).required().field("foundation", &A::foundation).required()
      .field("blush", &A::blush).required().field("eyeLiners", &A::eyeLiners).required()
      .field("eyeBrows", &A::eyeBrows).required().field("eyeBrowsDefault", &A::eyeBrowsDefault).required()
      .field("eyeLashes", &A::eyeLashes).required().field("eyeShadow", &A::eyeShadow).required()
      .field("closedEyeShadow", &A::closedEyeShadow).required().field("contour", &A::contour).required()
      .field("foundationSprite", &A::foundationSprite).field("contourSprite", &A::contourSprite)
      .field("blushSprite", &A::blushSprite).field("eyeLinersSprite", &A::eyeLinersSprite)
      .field("eyeBrowsSprite", &A::eyeBrowsSprite).field("eyeLashesSprite", &A::eyeLashesSprite)
      .field("eyeShadowSprite", &A::eyeShadowSprite).field("closedEyeShadowSprite", &A::closedEyeShadowSprite)
      .field("buttonLock2", &A::buttonLock2).required()
      .field("Object", &A::Object)
      .property("busy", [](dropArea& a) { return a.busy(); })
      .op("onDragEnded", &A::onDragEnded);
}
