#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// What a control learns of one pointer event, in reference pixels.
struct PointerEvent {
  Vec2 position;
  /// Where the pointer went down.
  Vec2 pressPosition;
  /// Movement since the previous event of this press.
  Vec2 delta;
  int pointerId = 0;
};

/// A component that takes part in pointer handling. The input system looks for the nearest
/// handler at or above the graphic under the pointer: one for the press (and click) and,
/// separately, one for dragging, so a drag that starts on a button can scroll its list.
class PointerTarget : public Component {
 public:
  /// Takes presses and clicks (buttons, sliders, input fields).
  virtual bool handlesPress() const { return false; }
  /// Takes drags (scroll lists, sliders).
  virtual bool handlesDrag() const { return false; }
  /// Takes mouse-wheel scrolling.
  virtual bool handlesScroll() const { return false; }
  /// False for a handler that drags from the first movement (a slider), true to wait for the
  /// pointer to travel past the drag threshold.
  virtual bool useDragThreshold() const { return true; }

  /// The pointer went down on it.
  virtual void onPointerDown(const PointerEvent& /*e*/) {}
  /// The press that went down on it ended (released, cancelled or taken over by a drag).
  virtual void onPointerUp(const PointerEvent& /*e*/) {}
  /// A release inside the control that pressed it, while no drag took over.
  virtual void onPointerClick(const PointerEvent& /*e*/) {}
  /// The press that may become a drag (a moving list stops here).
  virtual void onInitializePotentialDrag(const PointerEvent& /*e*/) {}
  /// The press became a drag handled here.
  virtual void onBeginDrag(const PointerEvent& /*e*/) {}
  /// The dragging pointer moved.
  virtual void onDrag(const PointerEvent& /*e*/) {}
  /// The drag ended.
  virtual void onEndDrag(const PointerEvent& /*e*/) {}
  /// Wheel movement in reference pixels (positive y: content moves down).
  virtual void onScroll(Vec2 /*delta*/) {}
};

}  // namespace engine
