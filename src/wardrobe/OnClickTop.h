#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The tops category item handler.
class OnClickTop : public engine::Behaviour<OnClickTop, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickTop> instance;

  ItemRecord tops;
  engine::Weak<engine::SpriteRenderer> dressReference;
  engine::Weak<engine::GameObject> dressReferenceSr;
  engine::Weak<engine::GameObject> defaultTop;
  engine::Weak<engine::GameObject> defaultBottom;
  engine::Weak<engine::SpriteRenderer> bottomReference;
  /// Binds the button again (not called by the game).
  void Initialization();

  Category category() const override { return Category::Top; }
  ItemRecord& item() override { return tops; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"topReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"topParticles", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  void bindExtras() override;
  bool passLaunchGate() override;
  bool buyPanelWaitsForLaunch() const override { return true; }
  void putOn() override;
  void resetLayers() override;
};

}  // namespace velmora
