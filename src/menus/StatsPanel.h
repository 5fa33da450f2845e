#pragma once
#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The statistics panel's handles: the three counts, the milestone bar with its three
/// milestones and their pop-ups, and the coin counter.
struct StatsPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::Text* coins = nullptr;
  engine::Text* played = nullptr;
  engine::Text* won = nullptr;
  engine::Text* lost = nullptr;
  engine::Slider* progress = nullptr;
  std::array<engine::Image*, 3> milestones{};
  std::array<engine::Image*, 3> milestoneBackgrounds{};
  std::array<engine::GameObject*, 3> alerts{};
  engine::Button* close = nullptr;
  /// Builds the panel; the bar runs from 0 to 30 matches.
  static StatsPanel build();
};

}  // namespace velmora
