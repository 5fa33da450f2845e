/*
 * Walks from the object up to the root, stopping at a disabled canvas and multiplying the alpha of
 * enabled groups, so one group at 0 hides everything beneath it.
 */
#include "engine/ui/Visibility.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool isDrawn(const GameObject* go) {
  if (!go || go->destroyed() || !go->activeInHierarchy()) return false;
  float alpha = 1.0f;
  for (const GameObject* g = go; g; g = g->parent())
    for (auto& c : g->components()) {
      if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && !canvas->enabled()) return false;
      // Two nested groups at 0.5 give 0.25, which still counts as drawn.
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled()) alpha *= group->alpha;
    }
  return alpha > 0.0f;
}

bool isDrawn(const Component* c) { return c && c->enabled() && isDrawn(c->gameObject()); }

}  // namespace engine
