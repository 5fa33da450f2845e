#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The nose pins category item handler.
class OnClickNosePins : public engine::Behaviour<OnClickNosePins, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickNosePins> instance;

  ItemRecord nosepins;

  Category category() const override { return Category::NosePins; }
  ItemRecord& item() override { return nosepins; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"nosepinsReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"nosepinParticles", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  bool badgeAtStart() const override { return true; }
  void putOn() override;
  void takeOff() override;
  void resetLayers() override;
};

}  // namespace velmora
