#pragma once
#include <functional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// A UI text drawn with the game's font, wrapped and aligned in its rectangle.
class Text : public Behaviour<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }
  enum class Align { Left, Center, Right };
  std::string text;
  int fontSize = 48;
  bool bold = false;
  Align alignment = Align::Center;
  /// Vertical placement: 0 top, 0.5 middle, 1 bottom.
  float verticalAlign = 0.5f;
  bool wrap = true;

  /// Where a text was drawn, in window pixels, for checks of what a player can read.
  struct Placement {
    const Text* text = nullptr;
    /// The text's rectangle and the drawn text's own, as bounding boxes in window pixels.
    Rect box, drawn;
    /// Its colour with the canvas groups' opacity applied.
    Color color;
    /// The font size at the reference screen, after the object's scale.
    float referenceSize = 0;
  };
  /// Told of every text drawn while set (a check sets it for one frame it draws itself).
  static inline std::function<void(const Placement&)> placementObserver;
  /// While true, texts are measured and reported but not drawn, so a check can see the
  /// pixels under them.
  static inline bool measureOnly = false;
  /// While set, texts are drawn in this colour (keeping their own opacity), so a check can tell
  /// the glyph pixels a player sees from ones drawn over.
  static inline const Color* colorOverride = nullptr;

  void draw(RenderContext& ctx) override;
};

}  // namespace engine
