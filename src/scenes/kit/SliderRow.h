#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Layout.h"

namespace velmora::kit {

/// What a slider row shows and runs: an icon, an optional caption, the range and the change
/// action (which receives the new value as its last argument).
struct SliderRowSpec {
  std::string icon{};
  std::string caption{};
  float min = 0;
  float max = 1;
  float value = 1;
  Action onChange{};
};

/// The parts of a slider row.
struct SliderRowHandles {
  engine::Weak<engine::LayoutGroup> row;
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Text> caption;
  engine::Weak<engine::Slider> slider;
  KIT_HANDLES(row, icon, slider)
};

/// A row of icon, caption (when given) and slider on the style's track, fill and knob.
SliderRowHandles sliderRow(engine::GameObject* parent, const std::string& name, const Place& where,
                           const SliderRowSpec& spec);

}  // namespace velmora::kit
