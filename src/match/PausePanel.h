#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The pause overlay's handles: its own canvas (switched on and off), the two volume sliders and
/// the resume, restart and home buttons.
struct PauseHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Canvas> canvas;
  engine::Weak<engine::Slider> musicSlider;
  engine::Weak<engine::Slider> soundSlider;
  engine::Weak<engine::Button> resumeButton;
  engine::Weak<engine::Button> restartButton;
  engine::Weak<engine::Button> homeButton;
  KIT_HANDLES(root, canvas, musicSlider, soundSlider, resumeButton, restartButton, homeButton)
};

/// Builds the overlay on a canvas of its own above the match, not drawn until paused.
PauseHandles buildPausePanel(engine::GameObject* parent, int sortingOrder);

}  // namespace velmora
