// The toast: a dark strip with a message that fades in and out (its "toastMessage" state).
#include "freemode/ToastPanel.h"

#include "engine/Inspector.h"
#include "engine/ui/CanvasGroup.h"
#include "freemode/FreeAnimations.h"

namespace velmora::freemode {

using namespace kit;

// Builds the toast strip and keeps its glow in step with its message: on each update the glow's
// object takes on whether the message object is active. The builder creates both inactive under a
// transparent root, and the component on that root links them.
void toast::Update() {
  auto* open = OpenToast.get();
  auto* shown = toastObject.get();
  if (!shown) return;
  // A message object that no longer exists counts as off, so the glow is hidden with it.
  const bool on = open && open->activeInHierarchy();
  if (shown->activeSelf() != on) shown->SetActive(on);
}

ToastHandles buildToastPanel(engine::GameObject* canvas) {
  const Style& s = style();
  ToastHandles h;
  engine::GameObject* root =
      box(canvas, "Toast", Place::at(kBottom, {s.size.panel.x, s.size.button.y * 1.4f}, {0, -s.size.topBar.y * 3}));
  auto* strip = root->AddComponent<engine::Image>();
  strip->color = s.color.shade;
  strip->color.a = 0.85f;
  strip->raycastTarget = false;
  // Alpha 0 hides strip, message and glow together without deactivating the root, which carries
  // the toast component and the animation.
  root->AddComponent<engine::CanvasGroup>()->alpha = 0;
  // The message is the first child: the toast's callers write into it.
  engine::Text* text = label(root, "Message", Place::fill(Padding::all(s.gap.normal)), "", s.font.body);
  text->gameObject()->SetActive(false);
  engine::Image* glow = picture(root, "Glow", Place::at(kLeft, s.size.badge, {s.gap.normal, 0}), "fx/sparkle");
  glow->gameObject()->SetActive(false);
  auto* t = root->AddComponent<toast>();
  t->OpenToast = text->gameObject();
  t->toastObject = glow->gameObject();
  animate(root, "toast", false);
  h.root = root;
  h.backdrop = glow->gameObject();
  h.text = text;
  return h;
}

}  // namespace velmora::freemode

using velmora::freemode::toast;
ENGINE_INSPECT(toast) {
  cls.field("OpenToast", &toast::OpenToast).required().field("toastObject", &toast::toastObject).required();
}
