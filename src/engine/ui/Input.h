#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Overlay.h"

namespace engine {

class Component;
class GameObject;

/// The input system: pointer and text events are queued (by the backend or the console) and
/// processed in the input phase of the frame: overlays first, then hit testing on the scenes.
class Input {
 public:
  static Input& get();

  /// Queues a pointer event at reference coordinates.
  void queuePointer(PointerPhase phase, Vec2 refPos, int pointerId = 0);
  /// Queues typed text (SDL text input) for the focused input field.
  void queueText(const std::string& utf8);
  /// Queues an editing key (backspace, return) for the focused input field.
  void queueKey(int sdlKeycode);
  /// Processes the queue; the world calls it in its input phase.
  void process();
  /// The topmost raycast-target graphic at a reference position (null when none).
  Component* raycast(Vec2 refPos) const;
  /// The current pointer position and whether it is down.
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerDown() const { return down_; }

 private:
  struct Event {
    enum Kind { Pointer, Text, Key } kind;
    PointerPhase phase;
    Vec2 pos;
    int id;
    std::string text;
    int key;
  };
  std::vector<Event> queue_;
  std::vector<Event> scratch_;
  Vec2 pointer_;
  bool down_ = false;
  friend class InputImpl;
};

}  // namespace engine
