#pragma once
#include "engine/Component.h"
#include "engine/RunWide.h"

namespace velmora {

/// Frame-rate and rendering-resolution set-up by memory size; lives for the whole run.
class ScreenResolution : public engine::Behaviour<ScreenResolution> {
 public:
  static inline engine::RunWideInstance<ScreenResolution> instance;
  void Awake() override;
  /// The resolution the set-up picks for a screen and memory size (unchanged above 2048 MB).
  static void chooseResolution(int memoryMB, int& width, int& height);
};

}  // namespace velmora
