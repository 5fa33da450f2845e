#pragma once
#include <string_view>

#include "catalog/CategoryTraits.h"

namespace velmora {

/// The make-up application's scene parts: the brushes of the scene bindings, the match
/// controller's input blocker and its brush animator.
class MakeupApplication {
 public:
  /// Alphas of the fade, one per step.
  static constexpr float kFadeAlphas[] = {0.0f, 0.2f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f};

  /// Shows or hides a brush of the scene bindings.
  static void showBrush(Brush brush, bool on);
  /// Shows or hides the match controller's input blocker.
  static void showBlocker(bool on);
  /// Plays a brush animation state on the match controller's brush animator (layer 0, time 0).
  static void playBrush(std::string_view state);
};

}  // namespace velmora
