#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace velmora::kit {

/// Insets from the four edges of a rectangle, in reference pixels.
struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
  /// The same inset on every edge.
  static constexpr Padding all(float p) { return {p, p, p, p}; }
  /// One inset left and right, another top and bottom.
  static constexpr Padding symmetric(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
};

/// Where an object sits in its parent: either a fixed size at an anchor point (offset from it),
/// or stretched over the parent inside a padding. Children of a layout group need only a size.
struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 offset{0, 0};
  engine::Vec2 size{0, 0};
  bool stretch = false;
  Padding inset{};

  /// A fixed size at an anchor of the parent, its own matching point on the anchor.
  static constexpr Place at(engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset = {0, 0}) {
    return {anchor, offset, size, false, {}};
  }
  /// Just a size (for children of a layout group, which places them).
  static constexpr Place sized(engine::Vec2 size) { return {{0.5f, 0.5f}, {0, 0}, size, false, {}}; }
  /// Fills the parent, inset by a padding.
  static constexpr Place fill(Padding inset = {}) { return {{0.5f, 0.5f}, {0, 0}, {0, 0}, true, inset}; }
};

/// Anchor points of a parent rectangle (x right, y down).
inline constexpr engine::Vec2 kTop{0.5f, 0.0f};
inline constexpr engine::Vec2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vec2 kBottom{0.5f, 1.0f};
inline constexpr engine::Vec2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vec2 kRight{1.0f, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0.0f, 0.0f};
inline constexpr engine::Vec2 kTopRight{1.0f, 0.0f};
inline constexpr engine::Vec2 kBottomLeft{0.0f, 1.0f};
inline constexpr engine::Vec2 kBottomRight{1.0f, 1.0f};

/// How a row, column or grid spaces and aligns its children.
struct Flow {
  float spacing = 0;
  Padding padding{};
  /// Placement of the run along the flow (Start, Center, End).
  engine::LayoutGroup::Align main = engine::LayoutGroup::Align::Start;
  /// Placement of each child across the flow (Keep leaves the child's own).
  engine::LayoutGroup::Align cross = engine::LayoutGroup::Align::Center;
  /// Stretches every child across the flow.
  bool expand = false;
  /// Sizes the group along the flow to its children (for scroll-list content).
  bool fit = false;
};

/// Applies a placement to an object's rectangle.
void place(engine::GameObject* go, const Place& where);
/// An empty object at a placement.
engine::GameObject* box(engine::GameObject* parent, const std::string& name, const Place& where);
/// An object whose children form a row, left to right.
engine::LayoutGroup* row(engine::GameObject* parent, const std::string& name, const Place& where, const Flow& flow = {});
/// An object whose children form a column, top to bottom.
engine::LayoutGroup* column(engine::GameObject* parent, const std::string& name, const Place& where,
                            const Flow& flow = {});
/// An object whose children fill a grid of equal cells, row by row.
engine::LayoutGroup* grid(engine::GameObject* parent, const std::string& name, const Place& where, engine::Vec2 cell,
                          int columns, const Flow& flow = {});
/// Sets a group's spacing, padding, alignment and fitting from a flow.
void applyFlow(engine::LayoutGroup* group, const Flow& flow);

}  // namespace velmora::kit
