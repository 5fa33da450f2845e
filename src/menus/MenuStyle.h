#pragma once
#include "engine/Math.h"

namespace velmora {

/// The menu's style table: sizes in reference pixels, fonts and colours shared by every panel.
struct MenuStyle {
  static constexpr float kButtonHeight = 140;
  static constexpr float kWideButton = 560;
  static constexpr float kRoundButton = 150;
  static constexpr float kCloseButton = 130;
  static constexpr float kRowSpacing = 28;
  static constexpr float kPadding = 48;
  static constexpr int kTitleFont = 64;
  static constexpr int kButtonFont = 50;
  static constexpr int kBodyFont = 44;
  static constexpr int kSmallFont = 36;
  static constexpr int kCaptionFont = 34;
  static constexpr engine::Color kInk = {0.35f, 0.16f, 0.33f, 1.0f};
  static constexpr engine::Color kLight = {1, 1, 1, 1};
  static constexpr engine::Color kAccent = {0.93f, 0.32f, 0.55f, 1.0f};
  static constexpr engine::Color kBackdrop = {0.16f, 0.05f, 0.16f, 0.6f};
  /// Draw order of the menu's layers: hub, panels, top bar, the versus panel.
  static constexpr int kHubOrder = 0;
  static constexpr int kPanelOrder = 10;
  static constexpr int kTopBarOrder = 20;
  static constexpr int kLoadingOrder = 30;
  /// How far a window sits below the screen's centre, clear of the top bar.
  static constexpr float kWindowDrop = 70;
};

}  // namespace velmora
