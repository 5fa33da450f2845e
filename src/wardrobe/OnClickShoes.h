#pragma once
#include "engine/Instance.h"
#include "match/LevelData.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The shoes category item handler.
class OnClickShoes : public engine::Behaviour<OnClickShoes, RecordHandler<ClassShoes>> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickShoes> instance;

  ClassShoes shoes;

  Category category() const override { return Category::Shoes; }
  ClassShoes& record() override { return shoes; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"shoesReferences", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"shoes1Particles", "shoes2Particles"}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  void afterBuyingOptions() override;
};

}  // namespace velmora
