#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The blush category item handler.
class OnClickBlush : public engine::Behaviour<OnClickBlush, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickBlush> instance;

  ItemRecord blush;

  Category category() const override { return Category::Blush; }
  ItemRecord& item() override { return blush; }

 public:
  /// Both layers show the item.
  bool isWorn() override;

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"blush1Reference", "blush2Reference"}; }
  std::array<std::string_view, 2> effectNames() const override { return {"blush1Particles", "blush2Particles"}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  bool badgeAtStart() const override { return true; }
  void wear() override;
};

}  // namespace velmora
