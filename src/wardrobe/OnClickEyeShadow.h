#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/MakeupHandler.h"

namespace velmora {

/// The eye shadows category item handler (applied with the eye-shadow brush).
class OnClickEyeShadow : public engine::Behaviour<OnClickEyeShadow, MakeupHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickEyeShadow> instance;

  ItemRecord EyeShadow;
  /// The match controller.
  engine::Weak<engine::Component> gameController;
  /// The scene bindings.
  engine::Weak<engine::Component> _references;
  /// Declared for the authored layout; no operation reads it.
  bool conditionCheck = false;
  void Start() override;
  void ShowBuyingOptionsIfItemLocked() override;
  void CloseBuyPanel() override;

  Category category() const override { return Category::EyeShadow; }
  ItemRecord& item() override { return EyeShadow; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"eyeshadow1Reference", "eyeshadow2Reference"}; }
  std::array<std::string_view, 2> effectNames() const override { return {"", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  bool badgeAtStart() const override { return true; }
  void resetLayers() override { setLayers(bindingSprite("defaultEyeShadow")); }
  std::string_view brushName() const override { return "EyeshadowBrush"; }
  std::string_view animationState() const override { return "ApplyeyeShadow"; }
  double stepWait() const override { return 0.8; }
};

}  // namespace velmora
