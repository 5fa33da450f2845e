#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The guided tutorial level's screen: the objective strip, the dress-up window (dress and shoe
/// tabs, the make-up button), the make-up window (the lipstick tab), the item list, the item
/// button templates and the seven hands.
struct TutorialLevelPanelHandles {
  using Object = engine::Weak<engine::GameObject>;
  Object root;
  Object ObjectivePanel;
  engine::Weak<engine::Text> ObjectiveText;
  Object DressUpWindow, MakeUpWindow;
  engine::Weak<engine::Button> dressTab, shoesTab, lipstickTab, makeupButton;
  Object scrollView;
  Object dressBtn, shoesBtn, lipstickBtn;
  Object ClickDressHand, EquipDressHand, ClickShoesHand, EquipShoesHand, ClickOnMakeupHand, ClickLipstickHand,
      EquipLipstickHand, HomeHand;
  KIT_HANDLES(root, ObjectivePanel, ObjectiveText, DressUpWindow, MakeUpWindow, dressTab, shoesTab, lipstickTab,
              makeupButton, scrollView, dressBtn, shoesBtn, lipstickBtn, ClickDressHand, EquipDressHand,
              ClickShoesHand, EquipShoesHand, ClickOnMakeupHand, ClickLipstickHand, EquipLipstickHand, HomeHand)

  /// Builds the screen on its own canvas, as a root of the scene being built.
  static TutorialLevelPanelHandles build();
};

}  // namespace velmora
