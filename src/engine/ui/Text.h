#pragma once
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

  void draw(RenderContext& ctx) override;
};

}  // namespace engine
