#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The necklaces category item handler.
class OnClickNecklace : public engine::Behaviour<OnClickNecklace, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickNecklace> instance;

  ItemRecord necklace;

  Category category() const override { return Category::Necklace; }
  ItemRecord& item() override { return necklace; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"necklaceReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"necklaceParticles", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  bool badgeAtStart() const override { return true; }
  void putOn() override;
  void resetLayers() override;
};

}  // namespace velmora
