/*
 * Keeps one message card alive for the run. show() finds or builds the toast, Show() fills the
 * card and resets left_, and Update() counts left_ down in unscaled time, fades the card and hides
 * it at zero. The card's own active flag is the only record of whether a message is up, so
 * visible() and text() read it.
 */
#include "looks/Toast.h"

#include <algorithm>

#include "engine/Inspector.h"
#include "engine/World.h"

namespace velmora {

Toast* Toast::ensure() {
  if (Toast* t = instance.adopt()) return t;
  // With no world there is nothing to build the panel in, so show() drops the message.
  if (!engine::World::exists()) return nullptr;
  ToastHandles h = buildToastPanel();
  Toast* t = h.root->AddComponent<Toast>();
  kit::bind(t, "Toast", h);
  // Made while a scene is being built, it claims the run's toast when that scene loads.
  return instance.registeredObject() ? instance.registeredObject() : t;
}

void Toast::show(const std::string& message) {
  if (Toast* t = ensure()) t->Show(message);
}

void Toast::Awake() { instance.claim(this); }

void Toast::Show(const std::string& message) {
  engine::GameObject* card = handles_.card.get();
  if (!card) return;
  if (engine::Text* t = handles_.text.get()) t->text = message;
  if (engine::CanvasGroup* g = handles_.group.get()) g->alpha = 1.0f;
  card->SetActive(true);
  left_ = kShownSeconds + kFadeSeconds;
}

std::string Toast::text() const {
  const engine::Text* t = handles_.text.get();
  return visible() && t ? t->text : std::string();
}

bool Toast::visible() const {
  const engine::GameObject* card = handles_.card.get();
  return card && card->activeSelf();
}

void Toast::Update() {
  if (!visible()) return;
  left_ -= engine::World::current().unscaledDeltaTime();
  // At the start 2.9 / 0.4 gives 7.25, clamped to 1; with 0.2 seconds left the alpha is 0.5.
  if (engine::CanvasGroup* g = handles_.group.get())
    g->alpha = static_cast<float>(std::clamp(left_ / kFadeSeconds, 0.0, 1.0));
  if (left_ <= 0) handles_.card->SetActive(false);
}

}  // namespace velmora

using velmora::Toast;

ENGINE_INSPECT(Toast) {
  cls.property("text", [](Toast& t) { return t.text(); })
      .property("visible", [](Toast& t) { return t.visible(); })
      .op("Show", &Toast::Show);
}
