#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The shoes category item handler.
class OnClickShoes : public engine::Behaviour<OnClickShoes, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickShoes> instance;

  ItemRecord shoes;

  Category category() const override { return Category::Shoes; }
  ItemRecord& item() override { return shoes; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"shoesReferences", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"shoes1Particles", "shoes2Particles"}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  void afterBuyingOptions() override;
};

}  // namespace velmora
