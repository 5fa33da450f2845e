#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/MakeupHandler.h"

namespace velmora {

/// The eyelashes category item handler (applied with the mascara brush).
class OnClickEyeLashes : public engine::Behaviour<OnClickEyeLashes, MakeupHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickEyeLashes> instance;

  ItemRecord eyelashes;
  /// The match controller.
  engine::Weak<engine::Component> gameController;
  /// The scene bindings.
  engine::Weak<engine::Component> _references;
  /// Declared for the authored layout; no operation reads it.
  bool conditionCheck = false;
  void Start() override;
  void ShowBuyingOptionsIfItemLocked() override;
  void CloseBuyPanel() override;

  Category category() const override { return Category::Eyelashes; }
  ItemRecord& item() override { return eyelashes; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"eyelashes1Reference", "eyelashes2Reference"}; }
  std::array<std::string_view, 2> effectNames() const override { return {"", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  bool badgeAtStart() const override { return true; }
  void resetLayers() override { setLayers(bindingSprite("defaultEyeLashes")); }
  std::string_view brushName() const override { return "MascaraBrush"; }
  std::string_view animationState() const override { return "ApplyLashes"; }
  double stepWait() const override { return 0.8; }
};

}  // namespace velmora
