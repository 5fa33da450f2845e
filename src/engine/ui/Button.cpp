/*
 * Exposes the button's settings to the inspector and sends both pointer clicks and the inspector's
 * Press operation through one method, so the interactable check holds for either path.
 */
#include "engine/ui/Button.h"

#include "engine/Inspector.h"

namespace engine {

using SelectableTransition = Selectable::Transition;
ENGINE_ENUM(SelectableTransition, {{0, "None"}, {1, "ColorTint"}});

ENGINE_INSPECT(Button) {
  cls.field<bool>("interactable", &Button::interactable);
  cls.field<SelectableTransition>("transition", &Button::transition);
  cls.field("onClick", &Button::onClick);
  cls.field<Weak<Graphic>>("targetGraphic", &Button::targetGraphic);
  // This goes through setEnabled and not a plain field, so a write takes the component's own path.
  cls.property("enabled", [](Button& b) { return b.enabled(); }, [](Button& b, bool on) { b.setEnabled(on); });
  cls.op("Press", &Button::Press);
}

void Button::Press() {
  if (!isInteractable()) return;
  onClick.invoke(this);
}

void Button::onPointerClick(const PointerEvent&) { Press(); }

}  // namespace engine
