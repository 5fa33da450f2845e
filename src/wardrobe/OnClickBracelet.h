#pragma once
#include "engine/Instance.h"
#include "match/LevelData.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The bracelets category item handler.
class OnClickBracelet : public engine::Behaviour<OnClickBracelet, RecordHandler<ClassBracelets>> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickBracelet> instance;

  ClassBracelets bracelet;
  /// The tap on the item button.
  void SwitchBracelet() { Switch(); }

  Category category() const override { return Category::Bracelet; }
  ClassBracelets& record() override { return bracelet; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"braceletReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"braceletParticles", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  void takeOff() override;
};

}  // namespace velmora
