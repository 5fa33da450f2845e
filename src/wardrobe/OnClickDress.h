#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The full dresses category item handler.
class OnClickDress : public engine::Behaviour<OnClickDress, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickDress> instance;

  ItemRecord fullDress;
  engine::Weak<engine::SpriteRenderer> topReference;
  engine::Weak<engine::SpriteRenderer> bottomReference;
  engine::Weak<engine::GameObject> defaultTop;
  engine::Weak<engine::GameObject> defaultBottom;
  /// The tap: the first-launch gate, then the shared tap.
  void SwitchDress();
  void Start() override;

  Category category() const override { return Category::Dress; }
  ItemRecord& item() override { return fullDress; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"dressReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"dressParticles", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  void bindExtras() override;
  bool buyPanelWaitsForLaunch() const override { return true; }
  void putOn() override;
  /// A second tap takes the dress off: the model is back in her own top and bottom.
  void takeOff() override;
  void resetLayers() override;
};

}  // namespace velmora
