/*
 * Pointer events set and clear one pressed flag, and applyTransition turns it, together with the
 * interactable state, into the target graphic's stateTint. A press counts only if the control was
 * interactable when the pointer went down.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::isInteractable() const {
  if (!interactable || !isActiveAndEnabled() || !alive()) return false;
  for (const GameObject* g = gameObject(); g; g = g->parent())
    for (auto& c : g->components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->isActiveAndEnabled() && !group->interactable)
        return false;
  return true;
}

void Selectable::Awake() {
  pressed_ = false;
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnDisable() { pressed_ = false; }

void Selectable::onPointerDown(const PointerEvent&) { pressed_ = isInteractable(); }

void Selectable::onPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::applyTransition(bool groupsInteractable) {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  if (transition == Transition::None) {
    g->stateTint = Color::white();
    return;
  }
  // Disabled is tested before pressed, so a control switched off while held shows disabledColor
  // even though pressed_ is still set.
  if (!interactable || !groupsInteractable) g->stateTint = disabledColor;
  else if (pressed_) g->stateTint = pressedColor;
  else g->stateTint = normalColor;
}

}  // namespace engine
