#include "wardrobe/MakeupHandler.h"

#include "match/GameController.h"
#include "match/References.h"
#include "wardrobe/SceneLinks.h"

namespace velmora {

void MakeupApplication::showBrush(std::string_view brush, bool on) {
  if (auto* g = SceneLinks::object(SceneLinks::references(), std::string(brush))) g->SetActive(on);
}

void MakeupApplication::showBlocker(bool on) {
  GameController* controller = GameController::instance();
  if (engine::GameObject* g = controller ? controller->UnclickablePanel.get() : nullptr) g->SetActive(on);
}

void MakeupApplication::playBrush(const std::string& state) {
  GameController* controller = GameController::instance();
  References* refs = References::instance.get();
  engine::Animator* animator = controller ? controller->CanvasAnimatorForbrushes.get() : nullptr;
  if (!animator && refs) animator = refs->CanvasAnimatorForBrushes.get();
  if (animator) animator->Play(state, 0, 0.0f);
}

}  // namespace velmora
