#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// Places the active children of its object in a row, a column or a grid inside its padding,
/// and (with `fitContent`) sizes its own rectangle to hold them, as scroll-list content needs.
/// Rows and columns keep each child's size along the flow; across it a child keeps its own
/// placement unless `crossAlign` or `expandChildren` says otherwise. A grid gives every child
/// `cellSize`. Lays out every frame (after Update) and when enabled.
class LayoutGroup : public Behaviour<LayoutGroup> {
 public:
  enum class Kind { Horizontal, Vertical, Grid };
  /// Where children sit on an axis: Keep leaves a child's own placement (cross axis only; on
  /// the flow axis it reads as Start).
  enum class Align { Keep, Start, Center, End };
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
  /// Placement of the whole run of children along the flow axis when it is shorter than the
  /// group (rows and columns; a grid centres or ends its block of cells the same way).
  Align mainAlign = Align::Start;
  /// Placement of each child across the flow axis.
  Align crossAlign = Align::Keep;
  /// Stretches every child across the flow axis to the group's inner size (rows and columns).
  bool expandChildren = false;

  /// Places the children now.
  void layoutNow();
  void OnEnable() override { layoutNow(); }
  void LateUpdate() override { layoutNow(); }
};

}  // namespace engine
