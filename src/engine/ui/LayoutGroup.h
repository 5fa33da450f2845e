#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// Places the active children of its object in a row, a column or a grid, from the top-left
/// corner, and (with `fitContent`) sizes its own rectangle to hold them, as scroll-list content
/// needs. Row and column keep each child's size and its cross-axis placement; a grid gives every
/// child `cellSize`. Lays out every frame (after Update) and when enabled.
class LayoutGroup : public Behaviour<LayoutGroup> {
 public:
  enum class Kind { Horizontal, Vertical, Grid };
  Kind kind = Kind::Vertical;
  float spacing = 0.0f;
  float paddingLeft = 0.0f, paddingRight = 0.0f, paddingTop = 0.0f, paddingBottom = 0.0f;
  /// Size of every cell of a grid.
  Vec2 cellSize{100, 100};
  /// Columns of a grid (at least 1).
  int columns = 1;
  /// Grows or shrinks its own size along the flow axis to the children's extent (only on an
  /// axis where its anchors coincide, so the size is its sizeDelta).
  bool fitContent = true;

  /// Places the children now.
  void layoutNow();
  void OnEnable() override { layoutNow(); }
  void LateUpdate() override { layoutNow(); }
};

}  // namespace engine
