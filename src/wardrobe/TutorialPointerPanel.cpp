#include "wardrobe/TutorialPointerPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Kit.h"
#include "wardrobe/TutorialGame.h"

namespace velmora {

using namespace kit;

TutorialPointerPanelHandles TutorialPointerPanelHandles::build() {
  TutorialPointerPanelHandles h;
  engine::GameObject* canvasObject = engine::GameObject::Create("TopCanvas");
  canvasObject->transform().stretch();
  canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 50;
  auto* animator = canvasObject->AddComponent<engine::Animator>();
  animator->controller = "wardrobe/TutorialPointer";
  // Driven only on the first match.
  animator->setEnabled(false);
  h.topCanvas = animator;

  // The hand starts over the item list, pointing at the first item; the states move it on.
  engine::GameObject* hand = box(canvasObject, "tutorialStick", Place::at(kTopLeft, {180, 180}, {160, 1640}));
  auto* img = hand->AddComponent<engine::Image>();
  img->sprite = "fx/hand";
  img->preserveAspect = true;
  img->raycastTarget = false;
  hand->SetActive(false);
  h.hand = hand;

  engine::GameObject* script = engine::GameObject::Create("TutorialScript", canvasObject);
  script->AddComponent<TutorialGame>();
  script->SetActive(false);
  h.script = script;
  return h;
}

}  // namespace velmora
