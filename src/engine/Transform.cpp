/*
 * Turns anchors, pivot, offset and size into rectangles and matrices. A rectangle depends on its
 * parent's, so sizes resolve from the root down, with the 1080 x 1920 screen standing in for a
 * missing parent. Nothing is cached, so each world query walks the parent chain again.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {
namespace {
constexpr Rect kScreen{0, 0, 1080, 1920};

// The parent's rectangle expressed in the parent's own space (origin at its pivot).
Rect parentRectOf(const GameObject* go) {
  if (const GameObject* p = go->parent()) return p->transform().rect();
  return kScreen;
}
}  // namespace

Rect Transform::localRect(const Rect& parent) const {
  // With anchors 0 and 1, a parent 1080 wide and sizeDelta.x of -40, w is 1040.
  float w = (anchorMax.x - anchorMin.x) * parent.w + sizeDelta.x;
  float h = (anchorMax.y - anchorMin.y) * parent.h + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Affine Transform::localMatrix(const Rect& parent) const {
  Rect r = localRect(parent);
  // The anchor reference point is where the pivot would sit with a zero offset.
  float ax0 = parent.x + anchorMin.x * parent.w, ax1 = parent.x + anchorMax.x * parent.w;
  float ay0 = parent.y + anchorMin.y * parent.h, ay1 = parent.y + anchorMax.y * parent.h;
  // Anchors that differ are blended by the pivot: 0 and 400 with pivot 0.25 give 100.
  Vec2 ref{lerp(ax0, ax1, pivot.x), lerp(ay0, ay1, pivot.y)};
  (void)r;
  return Affine::trs(ref + anchoredPosition, localRotation, localScale);
}

Rect Transform::rect() const {
  return localRect(owner_ ? parentRectOf(owner_) : kScreen);
}

Affine Transform::worldMatrix() const {
  if (!owner_) return localMatrix(kScreen);
  const GameObject* p = owner_->parent();
  Affine local = localMatrix(parentRectOf(owner_));
  // The parent's matrix goes on the left so that the local one acts first.
  return p ? p->transform().worldMatrix() * local : local;
}

Rect Transform::worldRect() const {
  Rect r = rect();
  Affine m = worldMatrix();
  // Rotation can make any corner the outermost, so all four are transformed.
  Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
               m.apply({r.x + r.w, r.y + r.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& v : c) {
    x0 = std::min(x0, v.x); x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y); y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
