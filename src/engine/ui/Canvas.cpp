/*
 * Registers the canvas, mask and group settings with the inspector, and sizes a root canvas when
 * it awakes.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_INSPECT(Canvas) {
  cls.field("sortingOrder", &Canvas::sortingOrder);
  cls.property("enabled", [](Canvas& c) { return c.enabled(); }, [](Canvas& c, bool on) { c.setEnabled(on); });
}

// The search starts at the parent, so the canvas does not find itself. With a canvas at any level
// above, it returns early and keeps its own rectangle; otherwise it is stretched.
void Canvas::Awake() {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return;
  transform().stretch();
}

ENGINE_INSPECT(RectMask) {
  cls.property("enabled", [](RectMask& c) { return c.enabled(); }, [](RectMask& c, bool on) { c.setEnabled(on); });
}

ENGINE_INSPECT(CanvasGroup) {
  cls.field("alpha", &CanvasGroup::alpha);
  cls.field("interactable", &CanvasGroup::interactable);
  cls.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  cls.property("enabled", [](CanvasGroup& c) { return c.enabled(); },
               [](CanvasGroup& c, bool on) { c.setEnabled(on); });
}

}  // namespace engine
