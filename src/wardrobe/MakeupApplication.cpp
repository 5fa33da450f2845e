/*
 * Drives the make-up scene objects through weak links looked up afresh on each call, so a missing
 * one turns the call into a no-op.
 */
#include "wardrobe/MakeupApplication.h"

#include <string>

#include "match/GameController.h"
#include "match/References.h"

namespace velmora {

void MakeupApplication::showBrush(Brush brush, bool on) {
  const References* refs = References::instance.get();
  if (engine::GameObject* g = refs ? refs->brush(brush).get() : nullptr) g->SetActive(on);
}

void MakeupApplication::showBlocker(bool on) {
  GameController* controller = GameController::instance();
  if (engine::GameObject* g = controller ? controller->UnclickablePanel.get() : nullptr) g->SetActive(on);
}

void MakeupApplication::playBrush(std::string_view state) {
  GameController* controller = GameController::instance();
  References* refs = References::instance.get();
  engine::Animator* animator = controller ? controller->CanvasAnimatorForbrushes.get() : nullptr;
  // The controller's animator wins; the scene bindings' one steps in when the controller is gone
  // or its link is empty, and with neither the state is skipped.
  if (!animator && refs) animator = refs->CanvasAnimatorForBrushes.get();
  if (animator) animator->Play(std::string(state), 0, 0.0f);
}

}  // namespace velmora
