#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/MakeupHandler.h"

namespace velmora {

/// The lipsticks category item handler (applied with the lipstick brush).
class OnClickLipstick : public engine::Behaviour<OnClickLipstick, MakeupHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickLipstick> instance;

  ItemRecord Lipstick;
  /// The match controller.
  engine::Weak<engine::Component> gameController;
  void Start() override;

  Category category() const override { return Category::Lipstick; }
  ItemRecord& item() override { return Lipstick; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"lipsNew", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  bool badgeAtStart() const override { return true; }
  bool passLaunchGate() override;
  void resetLayers() override { setLayers(bindingSprite("defaultLipstick")); }
  std::string_view brushName() const override { return "LipstickBrush"; }
  std::string_view animationState() const override { return "ApplyLipstick"; }
  double stepWait() const override { return 0.7; }
};

}  // namespace velmora
