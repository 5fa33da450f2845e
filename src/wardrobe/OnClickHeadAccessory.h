#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The head accessories category item handler.
class OnClickHeadAccessory : public engine::Behaviour<OnClickHeadAccessory, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickHeadAccessory> instance;

  ItemRecord headAccessory;
  /// The tap on the item button.
  void SwitchHeadAccessory() { Switch(); }

  Category category() const override { return Category::HeadAccessory; }
  ItemRecord& item() override { return headAccessory; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"headAccessoryReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"headAcessoriesParticles", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
};

}  // namespace velmora
