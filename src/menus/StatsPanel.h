#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/MenuWindowHandles.h"

namespace velmora {

/// The statistics panel's handles: the three counts, the milestone bar with its three
/// milestones and their pop-ups, and the coin counter.
struct StatsPanel : MenuWindowHandles {
  engine::Weak<engine::Text> coins;
  engine::Weak<engine::Text> played;
  engine::Weak<engine::Text> won;
  engine::Weak<engine::Text> lost;
  engine::Weak<engine::Slider> progress;
  std::vector<engine::Weak<engine::Image>> milestones;
  std::vector<engine::Weak<engine::Image>> milestoneBackgrounds;
  std::vector<engine::Weak<engine::GameObject>> alerts;
  /// The three milestones' buttons and the pop-ups' Ok buttons, in milestone order.
  std::vector<engine::Weak<engine::Button>> milestoneButtons;
  std::vector<engine::Weak<engine::Button>> alertButtons;
  KIT_HANDLES(root, container, coins, played, won, lost, progress, milestones, milestoneBackgrounds, alerts,
              milestoneButtons, alertButtons, close)
  /// Builds the panel; the bar runs from 0 to 30 matches.
  static StatsPanel build();
};

}  // namespace velmora
