#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

/// A scroll list: the player drags `content` inside `viewport` (which clips it) along the
/// enabled axes. Released, the content keeps moving with inertia and slows down; beyond an end
/// it stretches elastically and springs back. A drag that starts on a button inside the list
/// scrolls it and cancels that button's click.
class ScrollRect : public Behaviour<ScrollRect, PointerTarget> {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Weak<GameObject> content;
  /// The clipping area (none: this object).
  Weak<GameObject> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds the elastic spring takes to settle, roughly.
  float elasticity = 0.1f;
  bool inertia = true;
  /// Fraction of the velocity kept after one second.
  float decelerationRate = 0.135f;
  /// Reference pixels per wheel step.
  float scrollSensitivity = 60.0f;
  /// Current movement of the content, reference pixels per second.
  Vec2 velocity{0, 0};

  /// 0..1 on each axis: x 0 = left end, 1 = right end; y 1 = top, 0 = bottom.
  Vec2 normalizedPosition() const;
  /// Moves the content to a normalized position on both axes.
  void setNormalizedPosition(Vec2 p);
  /// The x of normalizedPosition.
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  /// Moves the content horizontally to a fraction between its ends.
  void setHorizontalNormalizedPosition(float x);
  /// The y of normalizedPosition.
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  /// Moves the content vertically to a fraction between its ends (1: top).
  void setVerticalNormalizedPosition(float y);
  /// True while the player drags it.
  bool dragging() const { return dragging_; }
  /// Stops the inertial movement.
  void StopMovement() { velocity = {0, 0}; }
  /// The object that clips the content (the viewport, else this object).
  GameObject* viewportObject() const;

  void OnDisable() override;
  void LateUpdate() override;
  bool handlesDrag() const override { return true; }
  bool handlesScroll() const override { return true; }
  void onInitializePotentialDrag(const PointerEvent& e) override;
  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  void onScroll(Vec2 delta) override;

 private:
  struct Bounds {
    Vec2 min, max;
  };
  bool computeBounds(Bounds& view, Bounds& contentBounds) const;
  Vec2 calculateOffset(const Bounds& view, const Bounds& contentBounds, Vec2 delta) const;
  /// Converts a movement in reference pixels into the content parent's units.
  Vec2 toContentSpace(Vec2 refDelta) const;
  void setContentPosition(Vec2 p);

  bool dragging_ = false;
  Vec2 pointerStart_{0, 0};
  Vec2 contentStart_{0, 0};
  Vec2 prevPosition_{0, 0};
  bool hasPrev_ = false;
};

}  // namespace engine
