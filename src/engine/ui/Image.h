#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// A UI image: a sprite (by id) drawn into its rectangle, optionally filled partially.
class Image : public Behaviour<Image, Graphic> {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical };
  /// Sprite id (path under assets/art without extension); empty draws a plain colour rectangle.
  std::string sprite;
  bool preserveAspect = false;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;

  void draw(RenderContext& ctx) override;
};

}  // namespace engine
