#pragma once
#include "catalog/ItemRecord.h"
#include "engine/Instance.h"
#include "wardrobe/PairedMakeupHandler.h"

namespace velmora {

/// The eyelashes category item handler (applied with the mascara brush).
class OnClickEyeLashes : public engine::Behaviour<OnClickEyeLashes, PairedMakeupHandler> {
 public:
  /// The class's request marker for a rewarded advert: the handler that asked last.
  static inline engine::ClassInstance<OnClickEyeLashes> instance;

  ItemRecord eyelashes;

  Category category() const override { return Category::Eyelashes; }
  ItemRecord& item() override { return eyelashes; }

 protected:
  std::array<std::string_view, 2> layerNames() const override { return {"eyelashes1Reference", "eyelashes2Reference"}; }
  void setMarker(bool set) override { instance = set ? this : nullptr; }
  std::string_view defaultBinding() const override { return "defaultEyeLashes"; }
  std::string_view brushName() const override { return "MascaraBrush"; }
  std::string_view animationState() const override { return "ApplyLashes"; }
  double stepWait() const override { return 0.8; }
};

}  // namespace velmora
