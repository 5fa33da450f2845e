#pragma once
#include <string>

#include "engine/ui/SpriteRenderer.h"

namespace velmora {

/// What a tap on a two-sided item (a left and a right layer) does, from what the layers show.
class TwoSidedRule {
 public:
  enum class Tap { PutOn, TakeOff, Nothing };

  /// Earrings and blush: put on when neither side shows the item (or both show nothing), taken
  /// off when both show it; any other mix is left alone.
  static Tap decide(const engine::SpriteRenderer* left, const engine::SpriteRenderer* right, const std::string& item);
  /// Lenses: put on when the left side does not show the item or the right side shows nothing,
  /// taken off when both show it.
  static Tap decideLens(const engine::SpriteRenderer* left, const engine::SpriteRenderer* right,
                        const std::string& item);
  /// Both sides show the item.
  static bool worn(const engine::SpriteRenderer* left, const engine::SpriteRenderer* right, const std::string& item);
};

}  // namespace velmora
