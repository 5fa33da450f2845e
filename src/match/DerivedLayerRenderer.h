#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/SpriteRenderer.h"

namespace velmora {

/// A figure layer that shows another layer's picture with a suffix on its id (the back part of a
/// hairdo under the body and clothes): it follows whichever of its sources is showing, topmost
/// first, and draws nothing where that picture has no such part.
class DerivedLayerRenderer : public engine::Behaviour<DerivedLayerRenderer, engine::SpriteRenderer> {
 public:
  /// The layers it follows, the one drawn on top first.
  std::vector<engine::Weak<engine::SpriteRenderer>> sources;
  /// Added to the shown source's sprite id ("_back").
  std::string suffix;

  /// Sets `sprite` from the sources as they are now; draw calls it, so no frame has to run first.
  void resolve();
  void draw(engine::RenderContext& ctx) override;

 private:
  // The last source sprite looked up and what it gave, so a frame costs no file check.
  std::string lastSource_, lastDerived_;
};

}  // namespace velmora
