#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The lens category item handler.
class OnClickLens : public engine::Behaviour<OnClickLens, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickLens> instance;

  ItemRecord lens;

  Category category() const override { return Category::Lens; }
  ItemRecord& item() override { return lens; }

 public:
  /// Both layers show the item.
  bool isWorn() override;

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"lens1Reference", "lens2Reference"}; }
  std::array<std::string_view, 2> effectNames() const override { return {"", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  bool badgeAtStart() const override { return true; }
  bool tapChecksOwnership() const override { return false; }
  void wear() override;
  void resetLayers() override;
};

}  // namespace velmora
