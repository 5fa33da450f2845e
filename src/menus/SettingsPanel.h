#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/MenuWindowHandles.h"

namespace velmora {

/// The settings panel's handles: the two volume sliders and the two store links.
struct SettingsPanel : MenuWindowHandles {
  engine::Weak<engine::Slider> sfx;
  engine::Weak<engine::Slider> music;
  engine::Weak<engine::Button> rateUs;
  engine::Weak<engine::Button> moreGames;
  /// Says when a store page could not be opened (empty otherwise).
  engine::Weak<engine::Text> notice;
  KIT_HANDLES(root, container, sfx, music, rateUs, moreGames, notice, close)
  /// Builds the panel.
  static SettingsPanel build();
};

}  // namespace velmora
