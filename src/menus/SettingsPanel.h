#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace velmora {

/// The settings panel's handles: the two volume sliders and the two store links.
struct SettingsPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::Slider* sfx = nullptr;
  engine::Slider* music = nullptr;
  engine::Button* rateUs = nullptr;
  engine::Button* moreGames = nullptr;
  engine::Button* close = nullptr;
  /// Builds the panel.
  static SettingsPanel build();
};

}  // namespace velmora
