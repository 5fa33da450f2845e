#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "scenes/kit/Layout.h"

namespace velmora::kit {

/// What a progress bar shows: its range and starting value.
struct ProgressBarSpec {
  float min = 0;
  float max = 1;
  float value = 0;
};

/// A bar that shows progress and takes no presses: the style's bar track with its fill inset,
/// no knob. It is a slider, so its value reads and animates like one.
engine::Slider* progressBar(engine::GameObject* parent, const std::string& name, const Place& where,
                            const ProgressBarSpec& spec = {});

}  // namespace velmora::kit
