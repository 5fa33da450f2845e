/*
 * Drives the scene side of a make-up application through bindings looked up by name. A lookup that
 * yields null is skipped, so the fade goes on without that brush, blocker or animation.
 */
#include "wardrobe/MakeupHandler.h"

#include "wardrobe/SceneLinks.h"

namespace velmora {

void MakeupApplication::showBrush(std::string_view brush, bool on) {
  if (auto* g = SceneLinks::object(SceneLinks::references(), std::string(brush))) g->SetActive(on);
}

void MakeupApplication::showBlocker(bool on) {
  if (auto* g = SceneLinks::object(SceneLinks::controller(), "UnclickablePanel")) g->SetActive(on);
}

void MakeupApplication::playBrush(const std::string& state) {
  // The second lookup differs in owner and in the capital B of the field name.
  auto* animator = SceneLinks::component<engine::Animator>(SceneLinks::controller(), "CanvasAnimatorForbrushes");
  if (!animator) animator = SceneLinks::component<engine::Animator>(SceneLinks::references(), "CanvasAnimatorForBrushes");
  if (animator) animator->Play(state, 0, 0.0f);
}

}  // namespace velmora
