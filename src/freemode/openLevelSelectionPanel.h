#pragma once
#include "engine/Component.h"
#include "engine/RunWide.h"

namespace velmora::freemode {

/// The marker that tells the free-mode menu to open on its chapter panel: made by the intro
/// skip, kept across scene loads, removed by the game scene.
class openLevelSelectionPanel : public engine::Behaviour<openLevelSelectionPanel> {
 public:
  static inline engine::RunWideInstance<openLevelSelectionPanel> instance;
  void Awake() override;
};

}  // namespace velmora::freemode
