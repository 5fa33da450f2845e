/*
 * Scrolls a content object inside a viewport by changing its anchored position. Dragging, the
 * wheel and the per-frame update share one scheme: measure view and content in the content's
 * parent space, then ask calculateOffset how far a move would leave a gap at an edge. A drag
 * places the content relative to where it began, while LateUpdate samples its velocity. After
 * release, LateUpdate uses that velocity to coast or to spring back.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Inspector.h"
#include "engine/World.h"

namespace engine {
namespace {

Affine worldOf(const GameObject* go) { return go ? go->transform().worldMatrix() : Affine{}; }

// Expects a non-null object; one without a parent is measured against a fixed 1080 by 1920
// rectangle.
Rect parentRectOf(const GameObject* go) {
  if (const GameObject* p = go->parent()) return p->transform().rect();
  return {0, 0, 1080, 1920};
}

void boundsOf(const Affine& m, const Rect& r, Vec2& mn, Vec2& mx) {
  // All four corners are needed, since under rotation or mirroring any of them can be the extreme
  // one.
  Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
               m.apply({r.x + r.w, r.y + r.h})};
  mn = mx = c[0];
  for (auto& v : c) {
    mn = {std::min(mn.x, v.x), std::min(mn.y, v.y)};
    mx = {std::max(mx.x, v.x), std::max(mx.y, v.y)};
  }
}

// How far a drag beyond an end moves the content: less and less the further it goes.
float rubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but does not grow past it. With a view of 1000, an overstretch
  // of 200 gives (1 - 1/1.11) * 1000, about 99. The sign follows the overstretch.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the usual game-engine smooth damp).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x). It stays between 0 and 1 for any non-negative dt, so a long frame cannot
  // make the spring blow up.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step reached or crossed the target from either side; the motion then lands on it
  // with zero velocity instead of oscillating.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0.0f;
  }
  return out;
}

}  // namespace

using ScrollMovementType = ScrollRect::MovementType;
ENGINE_ENUM(ScrollMovementType, {{0, "Unrestricted"}, {1, "Elastic"}, {2, "Clamped"}});

ENGINE_INSPECT(ScrollRect) {
  cls.field("content", &ScrollRect::content);
  cls.field("viewport", &ScrollRect::viewport);
  cls.field("horizontal", &ScrollRect::horizontal);
  cls.field("vertical", &ScrollRect::vertical);
  cls.field("movementType", &ScrollRect::movementType);
  cls.field("inertia", &ScrollRect::inertia);
  cls.field("elasticity", &ScrollRect::elasticity);
  cls.field("decelerationRate", &ScrollRect::decelerationRate);
  cls.property("horizontalNormalizedPosition", [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
               [](ScrollRect& s, float v) { s.setHorizontalNormalizedPosition(v); });
  cls.property("verticalNormalizedPosition", [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
               [](ScrollRect& s, float v) { s.setVerticalNormalizedPosition(v); });
  cls.property("dragging", [](ScrollRect& s) { return s.dragging(); });
  cls.property("enabled", [](ScrollRect& s) { return s.enabled(); }, [](ScrollRect& s, bool on) { s.setEnabled(on); });
  cls.op("StopMovement", &ScrollRect::StopMovement);
}

GameObject* ScrollRect::viewportObject() const {
  if (GameObject* v = viewport.get()) return v;
  return gameObject();
}

// Returns false, leaving both outputs unset, when there is no content or viewport. Otherwise the
// content bounds come out at least as large as the view on both axes, which the offset and
// normalized position code relies on.
bool ScrollRect::computeBounds(Bounds& view, Bounds& cb) const {
  GameObject* c = content.get();
  GameObject* vp = viewportObject();
  if (!c || !vp) return false;
  // Everything is measured in the content's parent space, where its anchored position lives.
  GameObject* parent = c->parent();
  const Transform& ct = c->transform();
  Rect parentRect = parentRectOf(c);
  boundsOf(ct.localMatrix(parentRect), ct.localRect(parentRect), cb.min, cb.max);
  // A viewport that is the direct parent already has its rectangle in this space; any other goes
  // through world space and back.
  if (vp == parent) {
    Rect r = vp->transform().rect();
    view = {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
  } else {
    boundsOf(worldOf(parent).inverse() * worldOf(vp), vp->transform().rect(), view.min, view.max);
  }
  // Content smaller than the view counts as view-sized, kept at its pivot's side.
  Vec2 viewSize = view.max - view.min, size = cb.max - cb.min;
  Vec2 centre = (cb.min + cb.max) * 0.5f;
  // With a view of 0..500 and content of 0..300 at pivot 0, the centre moves from 150 to 250 and
  // the bounds become 0..500. The pivot edge stays put and no offset arises.
  if (size.x < viewSize.x) {
    centre.x -= (viewSize.x - size.x) * (ct.pivot.x - 0.5f);
    size.x = viewSize.x;
  }
  if (size.y < viewSize.y) {
    centre.y -= (viewSize.y - size.y) * (ct.pivot.y - 0.5f);
    size.y = viewSize.y;
  }
  cb = {centre - size * 0.5f, centre + size * 0.5f};
  return true;
}

// Returns the correction that closes the gap left after moving the content by delta. With view
// 0..500 and content 0..1200, a delta of 50 gives -50, and a delta of -800 puts the far edge at
// 400 and gives 100. The 0.001 margin ignores rounding noise.
Vec2 ScrollRect::calculateOffset(const Bounds& view, const Bounds& cb, Vec2 delta) const {
  Vec2 offset{0, 0};
  if (movementType == MovementType::Unrestricted) return offset;
  if (horizontal) {
    float minOffset = view.min.x - (cb.min.x + delta.x);
    float maxOffset = view.max.x - (cb.max.x + delta.x);
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    float minOffset = view.min.y - (cb.min.y + delta.y);
    float maxOffset = view.max.y - (cb.max.y + delta.y);
    if (minOffset < -0.001f) offset.y = minOffset;
    else if (maxOffset > 0.001f) offset.y = maxOffset;
  }
  return offset;
}

Vec2 ScrollRect::toContentSpace(Vec2 d) const {
  GameObject* c = content.get();
  if (!c || !c->parent()) return d;
  Affine inv = c->parent()->transform().worldMatrix().inverse();
  // Only the linear part is applied, because d is a distance and the parent's translation must not
  // shift it. Under a parent scaled by 2, a drag of 100 becomes 50.
  return {inv.a * d.x + inv.c * d.y, inv.b * d.x + inv.d * d.y};
}

void ScrollRect::setContentPosition(Vec2 p) {
  GameObject* c = content.get();
  if (!c) return;
  Vec2& pos = c->transform().anchoredPosition;
  if (horizontal) pos.x = p.x;
  if (vertical) pos.y = p.y;
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds view, cb;
  if (!computeBounds(view, cb)) return {0, 0};
  Vec2 viewSize = view.max - view.min, size = cb.max - cb.min;
  Vec2 n;
  float hiddenX = size.x - viewSize.x, hiddenY = size.y - viewSize.y;
  // Without hidden content the division would be by almost zero, so the result is one of the two
  // ends.
  n.x = hiddenX <= 0.001f ? (view.min.x > cb.min.x + 0.001f ? 1.0f : 0.0f) : (view.min.x - cb.min.x) / hiddenX;
  // Vertical runs the other way: 1 when the minimum y edges meet, 0 at the far end. With 700
  // hidden and 175 scrolled past, it is 0.75.
  n.y = hiddenY <= 0.001f ? (view.min.y > cb.min.y + 0.001f ? 0.0f : 1.0f) : 1.0f - (view.min.y - cb.min.y) / hiddenY;
  return n;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
  setHorizontalNormalizedPosition(p.x);
  setVerticalNormalizedPosition(p.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
  Bounds view, cb;
  GameObject* c = content.get();
  if (!c || !computeBounds(view, cb)) return;
  float hidden = (cb.max.x - cb.min.x) - (view.max.x - view.min.x);
  // With 700 hidden, x = 0.5 puts the content's edge 350 before the view's. x is not clamped, so
  // values outside 0..1 move it past an end.
  float offset = (view.min.x - x * hidden) - cb.min.x;
  if (std::fabs(offset) > 0.01f) c->transform().anchoredPosition.x += offset;
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
  Bounds view, cb;
  GameObject* c = content.get();
  if (!c || !computeBounds(view, cb)) return;
  float hidden = (cb.max.y - cb.min.y) - (view.max.y - view.min.y);
  float offset = (view.min.y - (1.0f - y) * hidden) - cb.min.y;
  if (std::fabs(offset) > 0.01f) c->transform().anchoredPosition.y += offset;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  // Forgetting the previous position keeps a move made while disabled from counting as drag speed
  // later.
  hasPrev_ = false;
  velocity = {0, 0};
}

void ScrollRect::onInitializePotentialDrag(const PointerEvent&) { velocity = {0, 0}; }

void ScrollRect::onBeginDrag(const PointerEvent& e) {
  GameObject* c = content.get();
  // dragging_ stays false here, so the later onDrag calls of this press do nothing.
  if (!c || !isActiveAndEnabled()) return;
  dragging_ = true;
  // Measured from where the finger went down, so the content moves exactly as far as the finger.
  pointerStart_ = e.pressPosition;
  contentStart_ = c->transform().anchoredPosition;
}

void ScrollRect::onDrag(const PointerEvent& e) {
  GameObject* c = content.get();
  if (!dragging_ || !c) return;
  Vec2 current = c->transform().anchoredPosition;
  Vec2 pos = contentStart_ + toContentSpace(e.position - pointerStart_);
  if (!horizontal) pos.x = current.x;
  if (!vertical) pos.y = current.y;
  Bounds view, cb;
  if (computeBounds(view, cb)) {
    // The bounds were measured at the current position, so the move is passed as a difference from
    // it.
    Vec2 offset = calculateOffset(view, cb, pos - current);
    pos = pos + offset;
    // The offset has just pulled the content fully back to the edge; elastic movement gives part
    // of it back. Dragging 200 past the start of a 1000 view leaves it about 99 beyond the edge.
    if (movementType == MovementType::Elastic) {
      if (offset.x != 0) pos.x -= rubberDelta(offset.x, view.max.x - view.min.x);
      if (offset.y != 0) pos.y -= rubberDelta(offset.y, view.max.y - view.min.y);
    }
  }
  setContentPosition(pos);
}

// The velocity is kept, as LateUpdate coasts on it from here.
void ScrollRect::onEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::onScroll(Vec2 delta) {
  GameObject* c = content.get();
  if (!c) return;
  Vec2 d = delta * scrollSensitivity;
  // A list that only scrolls sideways takes the usual vertical wheel too.
  if (!vertical && horizontal && d.x == 0) d.x = d.y;
  Vec2 pos = c->transform().anchoredPosition + toContentSpace(d);
  Bounds view, cb;
  // The wheel stops hard at the ends even for elastic movement.
  if (movementType != MovementType::Unrestricted && computeBounds(view, cb))
    pos = pos + calculateOffset(view, cb, pos - c->transform().anchoredPosition);
  velocity = {0, 0};
  setContentPosition(pos);
}

void ScrollRect::LateUpdate() {
  GameObject* c = content.get();
  if (!c) return;
  float dt = static_cast<float>(World::current().unscaledDeltaTime());
  Vec2 current = c->transform().anchoredPosition;
  Bounds view, cb;
  if (!computeBounds(view, cb)) return;
  if (!dragging_ && dt > 0) {
    Vec2 offset = calculateOffset(view, cb, {0, 0});
    // An offset alone is enough to act, so content that was resized at rest is still brought back
    // into range.
    if (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0) {
      Vec2 pos = current;
      float* posAxis[2] = {&pos.x, &pos.y};
      float* velAxis[2] = {&velocity.x, &velocity.y};
      const float offAxis[2] = {offset.x, offset.y};
      const bool enabledAxis[2] = {horizontal, vertical};
      for (int i = 0; i < 2; ++i) {
        float& p = *posAxis[i];
        float& v = *velAxis[i];
        if (!enabledAxis[i]) {
          v = 0;
          continue;
        }
        // Past an edge the spring takes over from inertia and starts with the current velocity, so
        // the hand-over is smooth. elasticity is its smoothing time.
        if (movementType == MovementType::Elastic && offAxis[i] != 0) {
          p = smoothDamp(p, p + offAxis[i], v, elasticity, dt);
          if (std::fabs(v) < 1.0f) v = 0;
        } else if (inertia) {
          // Raising the rate to dt makes it the share of speed kept per second at any frame rate:
          // at 0.25, half a second keeps 0.5 and a full second 0.25.
          v *= std::pow(decelerationRate, dt);
          if (std::fabs(v) < 1.0f) v = 0;
          p += v * dt;
        } else {
          v = 0;
        }
      }
      // Coasting may have carried the content past an end in this step, so the new position is
      // clamped before it is written.
      if (movementType == MovementType::Clamped) pos = pos + calculateOffset(view, cb, pos - current);
      setContentPosition(pos);
    }
  }
  Vec2 now = c->transform().anchoredPosition;
  if (dragging_ && inertia && dt > 0) {
    // The release velocity follows the recent movement of the drag, smoothed over a few frames.
    Vec2 fresh = hasPrev_ ? (now - prevPosition_) * (1.0f / dt) : Vec2{0, 0};
    // At 0.02 s a frame, 0.2 of the new speed is blended in; from 0.1 s on it replaces the old
    // one. Holding still before release thus fades the fling.
    float t = std::clamp(dt * 10.0f, 0.0f, 1.0f);
    velocity = {lerp(velocity.x, fresh.x, t), lerp(velocity.y, fresh.y, t)};
    if (!horizontal) velocity.x = 0;
    if (!vertical) velocity.y = 0;
  }
  // Recorded outside drags too, so a drag's first sample covers just one frame of movement.
  prevPosition_ = now;
  hasPrev_ = true;
}

}  // namespace engine
