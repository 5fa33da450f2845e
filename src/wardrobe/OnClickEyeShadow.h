#pragma once
#include "catalog/ItemRecord.h"
#include "engine/Instance.h"
#include "wardrobe/PairedMakeupHandler.h"

namespace velmora {

/// The eye shadows category item handler (applied with the eye-shadow brush).
class OnClickEyeShadow : public engine::Behaviour<OnClickEyeShadow, PairedMakeupHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickEyeShadow> instance;

  ItemRecord EyeShadow;

  Category category() const override { return Category::EyeShadow; }
  ItemRecord& item() override { return EyeShadow; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"eyeshadow1Reference", "eyeshadow2Reference"}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  std::string_view defaultBinding() const override { return "defaultEyeShadow"; }
  std::string_view brushName() const override { return "EyeshadowBrush"; }
  std::string_view animationState() const override { return "ApplyeyeShadow"; }
  double stepWait() const override { return 0.8; }
};

}  // namespace velmora
