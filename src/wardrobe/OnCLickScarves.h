#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The scarves category item handler.
class OnCLickScarves : public engine::Behaviour<OnCLickScarves, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnCLickScarves> instance;

  ItemRecord scarf;
  /// The tap on the item button.
  void SwitchScarf() { Switch(); }

  Category category() const override { return Category::Scarf; }
  ItemRecord& item() override { return scarf; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"scarfReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"scarfParticles", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  void takeOff() override;
};

}  // namespace velmora
