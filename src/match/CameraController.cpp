/*
 * Moves the stage between its full view and a framing of the face, by one uniform zoom and offset
 * worked out again each frame. LateUpdate finds the parts, decides whether the close-up is wanted,
 * steps the progress and has apply() write the resulting view into the stage's and backdrop's
 * transforms; settle() takes the same path with the progress set to its end. apply() divides the
 * stored view out of the face's matrix, so that view must match what the stage is drawn through.
 * The static methods compute the same framing from the rig alone, so pictures can be requested
 * before the move.
 */
#include "match/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/Inspector.h"
#include "engine/World.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/assets/RegionRasters.h"
#include "match/DerivedLayerRenderer.h"
#include "match/GameController.h"
#include "match/InGameplayUIManager.h"
#include "match/ModelBinding.h"
#include "match/References.h"
#include "match/StageBackdrop.h"

namespace velmora {

namespace {

using engine::Affine;
using engine::Vec2;

constexpr Vec2 kScreenCentre{540, 960};

float easeInOutCubic(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
}

// The view that zooms and carries `from` exactly onto `to`. With from.x 500, to.x 540 and zoom 2
// the offset is -460, so 500 lands on 540 and 510 on 560.
Affine scaleAbout(Vec2 from, Vec2 to, float zoom) {
  return {zoom, 0, 0, zoom, to.x - zoom * from.x, to.y - zoom * from.y};
}

// The parent's rectangle in its own space, as the transform places a child in it.
engine::Rect parentRect(const engine::GameObject& g) {
  return g.parent() ? g.parent()->transform().rect() : engine::Rect{0, 0, 1080, 1920};
}

// Places an object so its world matrix is `view` times what it is with its base placement;
// `above` is the world matrix of its parent as drawn now and `aboveBase` as it is without any
// view. Only uniform zoom and offset are used, so a scale and a position express it.
void place(engine::GameObject& g, Vec2 base, const Affine& above, const Affine& aboveBase, const Affine& view) {
  engine::Transform& t = g.transform();
  // Back to the base placement first: local0 has to be measured without the last frame's view, or
  // the zoom would compound frame after frame.
  t.anchoredPosition = base;
  t.localScale = {1, 1};
  const Affine local0 = t.localMatrix(parentRect(g));
  // The wanted world matrix is view * aboveBase * local0; the inverse of `above` turns it into the
  // parent's space as the parent stands now.
  const Affine local = above.inverse() * view * aboveBase * local0;
  t.localScale = {local.a, local.d};
  // Only the difference between the two translations is added, so an identity view under an
  // unmoved parent leaves the object exactly on its base.
  t.anchoredPosition = {base.x + local.tx - local0.tx, base.y + local.ty - local0.ty};
}

}  // namespace

// May return null. A failed search is not remembered, so the next call searches again.
CameraController* CameraController::instance() {
  if (CameraController* c = _instance.registeredObject()) return c;
  CameraController* found = engine::World::exists() ? engine::World::current().FindObjectOfType<CameraController>() : nullptr;
  if (found) _instance = found;
  return found;
}

void CameraController::Awake() { _instance = this; }

// Empties the whole shared store, not just the parts this camera asked for.
void CameraController::OnDestroy() { engine::RegionRasters::get().clear(); }

// Centred between the ears across, and halfway between the left eye and the lips down. Ears at x
// 400 and 600 with the eye at y 300 and the lips at 400 give a box 200 wide and 260 high, its top
// at 220.
engine::Rect CameraController::faceBox(const ModelRig& rig) {
  const Vec2 left = rig.point("earLeft"), right = rig.point("earRight");
  float w = right.x - left.x;
  // A rig without ears still gets a face-sized box around its centre.
  if (!(w > 1)) w = rig.frame.x * 0.2f;
  const float cx = (left.x + right.x) * 0.5f;
  const float cy = (rig.point("eyeLeft").y + rig.point("lips").y) * 0.5f;
  const float h = w * 1.3f;
  return {cx - w * 0.5f, cy - h * 0.5f, w, h};
}

float CameraController::closeUpScale(float faceWidth, const ModelRig& rig) { return faceWidth / faceBox(rig).w; }

// A layer's own origin lies at `topLeft` in the model frame, so the offset is the scaled distance
// from the box's centre to `topLeft`, added to the focus. The face's centre therefore lands on the
// focus whichever layer is asked about.
engine::Affine CameraController::closeUpMatrix(engine::Vec2 topLeft, float faceWidth, engine::Vec2 focus,
                                              const ModelRig& rig) {
  const engine::Rect box = faceBox(rig);
  const float s = closeUpScale(faceWidth, rig);
  return {s, 0, 0, s, focus.x + s * (topLeft.x - box.x - box.w * 0.5f), focus.y + s * (topLeft.y - box.y - box.h * 0.5f)};
}

namespace {

// Adds what the close-up draws of one layer, placed at `topLeft` in the model frame.
void addCloseUpLayer(CameraController::CloseUpPictures& out, const std::string& sprite, Vec2 topLeft, Vec2 rect,
                     bool flip, float faceWidth, Vec2 focus, const engine::ScreenMapping& screen, const ModelRig& rig) {
  engine::Vec2 size;
  // A slot with no picture, or one whose size the cache can't give, adds nothing.
  if (sprite.empty() || !engine::AssetCache::get().spriteSize(sprite, size)) return;
  const Affine m = CameraController::closeUpMatrix(topLeft, faceWidth, focus, rig);
  // The size the layer's raster is chosen at, as a draw chooses it.
  const float q = engine::quantizeScale(m.a);
  // The choice is made in device pixels, hence screen.scale; the whole-picture request below stays
  // in reference pixels.
  if (DerivedLayerRenderer::drawnInParts(rect.x * q * screen.scale, rect.y * q * screen.scale, screen)) {
    engine::RegionRequest part = DerivedLayerRenderer::partFor(sprite, size, {0, 0, rect.x, rect.y}, flip, m, screen.scale);
    // A part with an empty region is left out, and so is one already listed.
    if (part.region.w > 0 && std::find(out.parts.begin(), out.parts.end(), part) == out.parts.end())
      out.parts.push_back(part);
  } else {
    out.wholes.push_back({sprite, rect.x * q, rect.y * q});
  }
}

// The screen's renderer and mapping; null without raster workers.
SDL_Renderer* aheadTarget(engine::ScreenMapping& screen) {
  // `screen` is written only on success, so callers must check the returned renderer before using
  // it.
  engine::AssetCache& cache = engine::AssetCache::get();
  SDL_Renderer* r = cache.backgroundRasterization() ? cache.screen() : nullptr;
  int w = 0, h = 0;
  if (!r || SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  screen = engine::RenderSystem::letterbox(w, h);
  return r;
}

// The results of find() are dropped: the calls are made for the requests they leave behind.
void askAhead(SDL_Renderer* screen, const CameraController::CloseUpPictures& pictures) {
  for (const engine::RegionRequest& part : pictures.parts) engine::RegionRasters::get().find(screen, part);
  engine::AssetCache::get().prefetchAhead(pictures.wholes);
}

}  // namespace

CameraController::CloseUpPictures CameraController::closeUpPictures(const std::string& modelSet,
                                                                    const engine::ScreenMapping& screen,
                                                                    const ModelRig& rig) {
  CloseUpPictures out;
  for (const auto& [slot, sprite] : modelSetSprites(modelSet, rig)) {
    bool piece = false;
    for (const char* side : {"Left", "Right"}) {
      const std::string suffix = side;
      // The slot must be longer than the suffix, so that a base name remains to look up: LensLeft
      // would be looked up as Lens.
      if (slot.size() <= suffix.size() || slot.compare(slot.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
      if (auto ts = rig.twoSided.find(slot.substr(0, slot.size() - suffix.size())); ts != rig.twoSided.end()) {
        const bool right = suffix == "Right";
        // Both sides share one frame size; the right one is placed at its own point and drawn
        // flipped.
        addCloseUpLayer(out, sprite, right ? ts->second.right : ts->second.left, ts->second.frame, right, kCloseUpFaceWidth,
                        kCloseUpFocus, screen, rig);
        piece = true;
      }
    }
    // A slot that is not a side of a two-sided piece covers the whole model frame, even if its
    // name ends in Left or Right.
    if (!piece) addCloseUpLayer(out, sprite, {0, 0}, rig.frame, false, kCloseUpFaceWidth, kCloseUpFocus, screen, rig);
  }
  return out;
}

void CameraController::askAheadForCloseUp(const std::string& modelSet) {
  engine::ScreenMapping screen;
  if (SDL_Renderer* r = aheadTarget(screen)) askAhead(r, closeUpPictures(modelSet, screen));
}

void CameraController::findParts() {
  // Handles set from outside are kept; an empty one, or one whose object has gone, is looked up
  // again on the next call.
  if (!stage.get() || !backdrop.get()) {
    if (StageBackdrop* b = engine::World::current().FindObjectOfType<StageBackdrop>()) {
      backdrop = b->gameObject();
      if (!stage.get() && b->gameObject()->parent()) stage = b->gameObject()->parent();
    }
  }
  if (!face.get())
    if (References* r = References::instance.get()) face = r->face.get();
  // The bases are read once, before apply() has moved anything. Read later, they would take a
  // zoomed position for the resting one.
  if (!based_ && stage.get()) {
    stageBase_ = stage->transform().anchoredPosition;
    if (engine::GameObject* b = backdrop.get()) backdropBase_ = b->transform().anchoredPosition;
    based_ = true;
  }
}

bool CameraController::wantsCloseUp() const {
  // A live closeUpWindow decides alone, and the wardrobe's state is not consulted. On either path
  // the face itself must be active too.
  if (engine::GameObject* window = closeUpWindow.get()) {
    engine::SpriteRenderer* f = face.get();
    return window->activeInHierarchy() && f && f->gameObject()->activeInHierarchy();
  }
  InGameplayUIManager* wardrobe = InGameplayUIManager::instance.get();
  GameController* controller = GameController::instance();
  engine::GameObject* panel = controller ? controller->gamePlayPanel.get() : nullptr;
  engine::SpriteRenderer* f = face.get();
  return wardrobe && wardrobe->openHalf() == GameState::MakeUp && panel && panel->activeInHierarchy() && f &&
         f->gameObject()->activeInHierarchy();
}

void CameraController::askAheadForLook() {
  engine::SpriteRenderer* f = face.get();
  engine::GameObject* figure = f ? f->gameObject()->parent() : nullptr;
  engine::ScreenMapping screen;
  SDL_Renderer* r = figure ? aheadTarget(screen) : nullptr;
  if (!r) return;
  // What each layer will draw once the face is framed: the layers sit in the model frame, so
  // where they go does not depend on the pose the figure is moving through now.
  CloseUpPictures pictures;
  // Only the figure's direct children are looked at, and hidden layers are skipped.
  for (const auto& child : figure->children()) {
    engine::GameObject* layer = child.get();
    auto* l = layer->GetComponent<DerivedLayerRenderer>();
    if (!l || !layer->activeInHierarchy()) continue;
    const engine::Rect rect = layer->transform().rect();
    addCloseUpLayer(pictures, l->sprite, layer->transform().anchoredPosition, {rect.w, rect.h}, l->flipX,
                    closeUpFaceWidth, closeUpFocus, screen, ModelRig::get());
  }
  askAhead(r, pictures);
}

float CameraController::faceWidthOnScreen() const {
  engine::SpriteRenderer* f = face.get();
  if (!f) return 0;
  const Affine m = f->gameObject()->transform().worldMatrix();
  // The length of the transformed x axis is the scale even when the figure is rotated.
  return std::hypot(m.a, m.b) * faceBox().w;
}

// Uses the face layer's space as the model frame. Without a face the point comes back unchanged.
engine::Vec2 CameraController::screenToModel(engine::Vec2 screen) const {
  engine::SpriteRenderer* f = face.get();
  return f ? f->gameObject()->transform().worldMatrix().inverse().apply(screen) : screen;
}

engine::Vec2 CameraController::modelToScreen(engine::Vec2 model) const {
  engine::SpriteRenderer* f = face.get();
  return f ? f->gameObject()->transform().worldMatrix().apply(model) : model;
}

void CameraController::apply() {
  engine::GameObject* s = stage.get();
  engine::SpriteRenderer* f = face.get();
  if (!s || !f) return;
  // Where the face is on the full stage: as drawn now, less the view it is drawn through.
  const Affine face0 = view_.inverse() * f->gameObject()->transform().worldMatrix();
  const engine::Rect box = faceBox();
  const Vec2 centre0 = face0.apply({box.x + box.w * 0.5f, box.y + box.h * 0.5f});
  const float width0 = std::hypot(face0.a, face0.b) * box.w;
  Affine view;
  // At progress 0, or with a face too narrow to divide by, the view stays at its default and the
  // stage returns to its base.
  if (progress_ > 0 && width0 > 1) {
    // The zoom grows geometrically and the face's centre glides to its place, so the move
    // reads as one even motion whatever the pose under it is doing.
    const float e = easeInOutCubic(progress_);
    // With a face 130 wide and a target of 520 the full zoom is 4; halfway through the easing it
    // is 2, the same ratio from either end.
    const float zoom = std::pow(closeUpFaceWidth / width0, e);
    const Vec2 at{engine::lerp(centre0.x, closeUpFocus.x, e), engine::lerp(centre0.y, closeUpFocus.y, e)};
    view = scaleAbout(centre0, at, zoom);
  }
  const Affine above = s->parent() ? s->parent()->transform().worldMatrix() : Affine{};
  // The stage goes first, because the backdrop's placement below reads the stage's new world
  // matrix.
  place(*s, stageBase_, above, above, view);
  view_ = view;
  // Only a direct child of the stage is handled, since the stage's matrices are passed to place()
  // as its parent's.
  if (engine::GameObject* b = backdrop.get(); b && b->parent() == s) {
    const Affine stageNow = s->transform().worldMatrix();
    const Affine stageBase = view.inverse() * stageNow;
    // At a follow of 0.04, a stage zoom of 4 enlarges the backdrop by only about 1.06.
    const float zoom = std::pow(view.a, backdropFollow);
    place(*b, backdropBase_, stageNow, stageBase, scaleAbout(kScreenCentre, kScreenCentre, zoom));
    if (auto* backdropArt = b->GetComponent<StageBackdrop>()) backdropArt->setShade(backdropDim * easeInOutCubic(progress_));
  }
}

void CameraController::quietUnseen(bool in) {
  if (!in) {
    // Only sprites switched off here are switched on again, so one that was already disabled stays
    // disabled.
    for (auto& weak : quieted_)
      if (engine::SpriteRenderer* r = weak.get()) r->setEnabled(true);
    quieted_.clear();
    return;
  }
  engine::GameObject* s = stage.get();
  // A filled list means the sprites are already quiet; adding to it again is not needed until the
  // camera is fully out.
  if (!s || !quieted_.empty()) return;
  std::vector<engine::SpriteRenderer*> all;
  s->GetComponentsInChildren(all);
  // Model layers are left alone even when fully transparent.
  for (engine::SpriteRenderer* r : all)
    if (r->enabled() && r->color.a <= 0 && !dynamic_cast<DerivedLayerRenderer*>(r)) {
      r->setEnabled(false);
      quieted_.emplace_back(r);
    }
}

// Sets wanted_ as well, so the next LateUpdate sees no change and starts no move. It requests no
// pictures ahead.
void CameraController::settle() {
  findParts();
  wanted_ = wantsCloseUp();
  progress_ = wanted_ ? 1.0f : 0.0f;
  quietUnseen(progress_ > 0);
  apply();
}

void CameraController::LateUpdate() {
  findParts();
  if (!stage.get() || !face.get()) return;
  const bool wanted = wantsCloseUp();
  // Asked only on the frame the close-up becomes wanted, before the progress moves, to give the
  // workers the length of the move.
  if (wanted && !wanted_) askAheadForLook();
  wanted_ = wanted;
  // At 0.6 seconds a frame of 0.015 adds 0.025, so a full move takes 40 frames; a duration of 0 or
  // less jumps at once. A change of mind midway turns back from the current progress.
  const float step = moveSeconds > 0 ? engine::Time::deltaTime() / moveSeconds : 1.0f;
  progress_ = std::clamp(progress_ + (wanted_ ? step : -step), 0.0f, 1.0f);
  // Keyed to the progress rather than to wanted_, so the sprites stay off until the move out has
  // finished.
  quietUnseen(progress_ > 0);
  apply();
}

}  // namespace velmora

using velmora::CameraController;

ENGINE_INSPECT(CameraController) {
  // Goes through instance(), so inspecting can itself find and register the camera.
  cls.instance([] { return static_cast<engine::Component*>(CameraController::instance()); });
  cls.field("closeUpFaceWidth", &CameraController::closeUpFaceWidth)
      .field("moveSeconds", &CameraController::moveSeconds)
      .field("backdropFollow", &CameraController::backdropFollow)
      .field("backdropDim", &CameraController::backdropDim)
      .field("stage", &CameraController::stage)
      .field("closeUpWindow", &CameraController::closeUpWindow)
      .field("backdrop", &CameraController::backdrop)
      .field("face", &CameraController::face);
  cls.property("closeUp", [](CameraController& c) { return c.closeUp(); });
  cls.property("progress", [](CameraController& c) { return c.progress(); });
  cls.property("zoom", [](CameraController& c) { return c.zoom(); });
  cls.property("faceWidth", [](CameraController& c) { return c.faceWidthOnScreen(); });
  // What the pictures cost now, in MiB: the sprite cache's textures and the parts drawn close.
  cls.property("spriteMiB", [](CameraController&) {
    return static_cast<float>(engine::AssetCache::get().stats().spriteBytes) / (1 << 20);
  });
  cls.property("partMiB", [](CameraController&) {
    return static_cast<float>(engine::RegionRasters::get().bytes()) / (1 << 20);
  });
  cls.op("settle", &CameraController::settle);
}
