#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The bracelets category item handler.
class OnClickBracelet : public engine::Behaviour<OnClickBracelet, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickBracelet> instance;

  ItemRecord bracelet;
  /// The tap on the item button.
  void SwitchBracelet() { Switch(); }

  Category category() const override { return Category::Bracelet; }
  ItemRecord& item() override { return bracelet; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"braceletReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"braceletParticles", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  void takeOff() override;
};

}  // namespace velmora
