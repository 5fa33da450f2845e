#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The hair category item handler.
class OnClickHair : public engine::Behaviour<OnClickHair, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickHair> instance;

  ItemRecord Hair;
  engine::Weak<engine::SpriteRenderer> defaultHairReference;

  Category category() const override { return Category::Hair; }
  ItemRecord& item() override { return Hair; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"hairReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  void bindExtras() override;
  bool badgeAtStart() const override { return true; }
  void putOn() override;
  void takeOff() override;
  void resetLayers() override;
};

}  // namespace velmora
