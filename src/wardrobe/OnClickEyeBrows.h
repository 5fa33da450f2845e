#pragma once
#include "catalog/LevelData.h"
#include "engine/Instance.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The eyebrows category item handler.
class OnClickEyeBrows : public engine::Behaviour<OnClickEyeBrows, ItemHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickEyeBrows> instance;

  ItemRecord eyebrows;

  Category category() const override { return Category::EyeBrows; }
  ItemRecord& item() override { return eyebrows; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"eyebrowsReference", ""}; }
  std::array<std::string_view, 2> effectNames() const override { return {"", ""}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  bool badgeAtStart() const override { return true; }
  void resetLayers() override { setLayers(bindingSprite("defaulteyebrowSprite")); }
};

}  // namespace velmora
