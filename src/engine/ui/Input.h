#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Overlay.h"

namespace engine {

class Component;
class GameObject;
class InputField;
class World;

/// The input system: pointer and text events are queued (by the backend or the console) and
/// processed in the input phase of the frame: overlays first, then hit testing on the scenes.
class Input {
 public:
  /// The process-wide input system.
  static Input& get();

  /// Reference pixels a press must travel before a drag begins (and a scroll list takes over).
  static constexpr float kDragThreshold = 20.0f;

  /// Queues a pointer event at reference coordinates.
  void queuePointer(PointerPhase phase, Vec2 refPos, int pointerId = 0);
  /// Queues typed text (SDL text input) for the focused input field.
  void queueText(const std::string& utf8);
  /// Queues an editing key (backspace, return) for the focused input field.
  void queueKey(int sdlKeycode);
  /// Queues a mouse-wheel movement (reference pixels, positive y scrolls content down).
  void queueWheel(Vec2 refPos, Vec2 delta);
  /// Processes the queue; the world calls it in its input phase.
  void process();
  /// The topmost raycast-target graphic at a reference position (null when none).
  Component* raycast(Vec2 refPos) const;
  /// The current pointer position and whether it is down.
  Vec2 pointerPosition() const { return pointer_; }
  /// True while the tracked pointer is down.
  bool pointerDown() const { return down_; }

  /// The input field that receives typed text, or null.
  InputField* focused() const;
  /// Moves the keyboard focus (null: none); the previous field's edit ends.
  void setFocus(InputField* field);
  /// Releases the focus if that field holds it, without ending its edit (a field being hidden).
  void dropFocus(InputField* field);
  /// Called with true when a field takes the focus and false when none has it (the SDL backend
  /// starts and stops SDL text input here).
  std::function<void(bool)> textInputHook;

  /// Drops queued events, the press in progress and the focus (tests, scene resets).
  void reset();

 private:
  struct Event {
    enum Kind { Pointer, Text, Key, Wheel } kind;
    PointerPhase phase;
    Vec2 pos;
    int id;
    std::string text;
    int key;
    Vec2 delta;
  };
  std::vector<Event> queue_;
  std::vector<Event> scratch_;
  Vec2 pointer_;
  bool down_ = false;
  Weak<InputField> focus_;
  friend class InputImpl;
};

/// Makes the world's input phase process this input system's queue.
void connectInput(World& world);

}  // namespace engine
