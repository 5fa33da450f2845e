#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The bottoms category item handler.
class OnClickBottom : public engine::Behaviour<OnClickBottom, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickBottom> instance;

  ItemRecord bottoms;
  engine::Weak<engine::GameObject> defaultBottom;
  engine::Weak<engine::SpriteRenderer> dressReference;
  engine::Weak<engine::SpriteRenderer> topReference;
  engine::Weak<engine::GameObject> defaultTop;
  /// Binds the button again (not called by the game).
  void Initialization();
  /// Takes an unbought try-on off the model.
  void ResetIfItemNotBought() { ResetItemIfNotBought(); }

  Category category() const override { return Category::Bottom; }
  ItemRecord& item() override { return bottoms; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"bottomReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"bottomParticles", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  void bindExtras() override;
  void putOn() override;
  void resetLayers() override;
  void afterWear() override;
  void afterBuyingOptions() override;
};

}  // namespace velmora
