#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

/// Placement of an object inside its parent's rectangle, in reference pixels (x right, y down).
/// Anchors and pivot are fractions of the parent rectangle / own size with (0,0) the top-left.
/// Objects without a size are points: anchors and pivot at the centre, size zero.
class Transform {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// Offset of the pivot from the anchor reference point.
  Vec2 anchoredPosition{0, 0};
  /// Size added to the anchors' span (the size itself when both anchors coincide).
  Vec2 sizeDelta{0, 0};
  Vec2 localScale{1, 1};
  /// Rotation in degrees, clockwise on screen.
  float localRotation = 0;

  /// Fills the parent rectangle (anchors 0..1, no offsets).
  void stretch() { anchorMin = {0, 0}; anchorMax = {1, 1}; sizeDelta = {0, 0}; anchoredPosition = {0, 0}; }
  /// Sets a fixed size at a point anchor.
  void setRect(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f}) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
  }

  /// The rectangle in the object's own space (origin at its pivot).
  Rect localRect(const Rect& parentLocal) const;
  /// Transform from this object's space to the parent's space.
  Affine localMatrix(const Rect& parentLocal) const;

  /// This object's rectangle in its own space and its matrix to screen (reference) space.
  Rect rect() const;
  Affine worldMatrix() const;
  /// The screen-space (reference pixels) axis-aligned bounds of the rectangle.
  Rect worldRect() const;
  /// Screen-space position of the pivot.
  Vec2 worldPosition() const { return worldMatrix().apply({0, 0}); }

  GameObject* gameObject() const { return owner_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
};

}  // namespace engine
