#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The bags category item handler.
class OnClickPurse : public engine::Behaviour<OnClickPurse, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickPurse> instance;

  ItemRecord purse;
  /// The tap on the item button.
  void SwitchPurse() { Switch(); }

  Category category() const override { return Category::Purse; }
  ItemRecord& item() override { return purse; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"purseReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"purseParticles", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
};

}  // namespace velmora
