#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The earrings category item handler.
class OnClickEarrings : public engine::Behaviour<OnClickEarrings, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickEarrings> instance;

  ItemRecord earrings;

  Category category() const override { return Category::Earrings; }
  ItemRecord& item() override { return earrings; }

 public:
  /// Both layers show the item.
  bool isWorn() override;

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"earrings1Reference", "earrings2Reference"}; }
  std::array<std::string_view, 2> effectNames() const override { return {"earrings1Particles", "earring2Particles"}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  bool badgeAtStart() const override { return true; }
  void wear() override;
  void takeOff() override;
  void resetLayers() override;
};

}  // namespace velmora
