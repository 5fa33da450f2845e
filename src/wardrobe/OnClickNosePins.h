#pragma once
#include "engine/Instance.h"
#include "match/LevelData.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The nose pins category item handler.
class OnClickNosePins : public engine::Behaviour<OnClickNosePins, RecordHandler<ClassNosePins>> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickNosePins> instance;

  ClassNosePins nosepins;

  Category category() const override { return Category::NosePins; }
  ClassNosePins& record() override { return nosepins; }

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
