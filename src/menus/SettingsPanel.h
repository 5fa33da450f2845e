#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace velmora {

/// The settings panel's handles: the two volume sliders and the two store links.
struct SettingsPanel {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::GameObject> container;
  engine::Weak<engine::Slider> sfx;
  engine::Weak<engine::Slider> music;
  engine::Weak<engine::Button> rateUs;
  engine::Weak<engine::Button> moreGames;
  engine::Weak<engine::Button> close;
  KIT_HANDLES(root, container, sfx, music, rateUs, moreGames, close)
  /// Builds the panel.
  static SettingsPanel build();
};

}  // namespace velmora
