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
  /// Drawn smaller, down to half its size, when one line of it is wider than its rectangle (a
  /// counter's large figure); wrapping texts wrap instead.
  bool shrinkToFit = false;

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
  /// While set, each text is drawn in the colour it gives for that text, instead of its own, so
  /// a check can tell which text's glyphs a player sees at a pixel.
  static inline std::function<Color(const Text&)> colorOverride;

  void draw(RenderContext& ctx) override;
};

}  // namespace engine
