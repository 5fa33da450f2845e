#pragma once
#include "engine/Math.h"

namespace velmora {

/// What the menu's windows add to the kit's style table: the wide button of a window row, the
/// shade behind the first-time panel, the draw order of the menu's layers and where a window sits.
struct MenuStyle {
  /// A window row's pill button (the kit's button height).
  static constexpr float kWideButton = 560;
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
