#include "engine/ui/Input.h"

#include <SDL_keycode.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Overlays.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

/// The press in progress and the hit-testing storage behind Input.
class InputImpl {
 public:
  enum class Want { Press, Drag, Scroll };

  static InputImpl& get() {
    static InputImpl impl;
    return impl;
  }

  void handle(Input& in, const Input::Event& e) {
    switch (e.kind) {
      case Input::Event::Pointer: pointer(in, e.phase, e.pos, e.id); break;
      case Input::Event::Wheel: wheel(e.pos, e.delta); break;
      case Input::Event::Text:
        if (!overlayBlocks())
          if (InputField* f = in.focused()) f->typeText(e.text);
        break;
      case Input::Event::Key:
        if (overlayBlocks()) break;
        if (InputField* f = in.focused()) {
          if (e.key == SDLK_BACKSPACE) f->backspace();
          else if (e.key == SDLK_RETURN || e.key == SDLK_KP_ENTER || e.key == SDLK_RETURN2) in.setFocus(nullptr);
        }
        break;
    }
  }

  void clear() {
    press.reset();
    drag.reset();
    active = dragging = eligibleForClick = overlayPress = false;
  }

  SceneLayout layout;

 private:
  static bool overlayBlocks() {
    for (Overlay* o : overlays())
      if (o->blocksInput()) return true;
    return false;
  }

  // Offers an event to the overlays, topmost first; one that blocks input swallows it whatever it says.
  static bool offerToOverlays(PointerPhase phase, Vec2 pos) {
    if (overlays().empty()) return false;
    // A copy: an overlay may remove itself (or another) while handling the event.
    std::vector<Overlay*> list = overlays();
    for (size_t i = list.size(); i-- > 0;) {
      Overlay* o = list[i];
      bool blocks = o->blocksInput();
      bool used = o->handlePointer(phase, pos.x, pos.y);
      if (blocks || used) return true;
    }
    return false;
  }

  static PointerTarget* findHandler(GameObject* from, Want want) {
    // The nearest handler at or above the graphic; graphics that are not part of a control
    // find none and so swallow the event.
    for (GameObject* g = from; g; g = g->parent())
      for (auto& c : g->components()) {
        if (!(componentKind(c.get()) & kKindPointerTarget)) continue;
        auto* t = static_cast<PointerTarget*>(c.get());
        if (!t->isActiveAndEnabled() || !t->alive()) continue;
        bool match = want == Want::Press ? t->handlesPress() : want == Want::Drag ? t->handlesDrag() : t->handlesScroll();
        if (match) return t;
      }
    return nullptr;
  }

  PointerTarget* targetAt(Vec2 pos, Want want) {
    if (!World::exists()) return nullptr;
    layout.build(World::current(), false);
    SceneLayout::Hit hit = layout.raycast(pos);
    return hit.graphic ? findHandler(hit.graphic->gameObject(), want) : nullptr;
  }

  void pointer(Input& in, PointerPhase phase, Vec2 pos, int id) {
    // One pointer at a time: a second finger is ignored until the first lifts.
    if (in.down_ && id != pointerId) return;
    if (phase != PointerPhase::Down && !in.down_) {
      in.pointer_ = pos;
      if (phase == PointerPhase::Move) offerToOverlays(phase, pos);
      return;
    }
    in.pointer_ = pos;
    bool consumed = offerToOverlays(phase, pos);
    if (phase == PointerPhase::Down) {
      if (in.down_) return;
      in.down_ = true;
      pointerId = id;
      overlayPress = consumed;
      if (!consumed) sceneDown(in, pos, id);
      return;
    }
    if (phase == PointerPhase::Move) {
      // An overlay that takes the pointer in the middle of a press ends that press without a click.
      if (consumed) cancel(pos);
      else if (!overlayPress) sceneMove(pos);
      return;
    }
    in.down_ = false;
    if (consumed || overlayPress) cancel(pos);
    else sceneUp(pos);
    overlayPress = false;
  }

  void sceneDown(Input& in, Vec2 pos, int id) {
    PointerTarget* p = nullptr;
    PointerTarget* d = nullptr;
    if (World::exists()) {
      layout.build(World::current(), false);
      SceneLayout::Hit hit = layout.raycast(pos);
      if (hit.graphic) {
        p = findHandler(hit.graphic->gameObject(), Want::Press);
        d = findHandler(hit.graphic->gameObject(), Want::Drag);
      }
    }
    // A press anywhere but on the focused field ends its edit.
    if (InputField* f = in.focused(); f && static_cast<PointerTarget*>(f) != p) in.setFocus(nullptr);
    press.reset(p);
    drag.reset(d);
    active = true;
    eligibleForClick = true;
    dragging = false;
    pressPos = lastPos = pos;
    pointerId = id;
    PointerEvent ev{pos, pos, {0, 0}, id};
    if (PointerTarget* t = press.get()) t->onPointerDown(ev);
    if (PointerTarget* t = drag.get()) {
      t->onInitializePotentialDrag(ev);
      if (!t->useDragThreshold()) beginDrag(ev);
    }
  }

  void beginDrag(const PointerEvent& ev) {
    PointerTarget* d = drag.get();
    if (!d) return;
    dragging = true;
    d->onBeginDrag(ev);
    // The drag belongs to its handler now: a button it started on no longer clicks.
    PointerTarget* p = press.get();
    if (p && p != d) {
      p->onPointerUp(ev);
      press.reset();
      eligibleForClick = false;
    }
  }

  void sceneMove(Vec2 pos) {
    if (!active) return;
    PointerEvent ev{pos, pressPos, pos - lastPos, pointerId};
    lastPos = pos;
    if (!dragging && drag.get()) {
      Vec2 d = pos - pressPos;
      if (std::hypot(d.x, d.y) >= Input::kDragThreshold) beginDrag(ev);
    }
    if (dragging)
      if (PointerTarget* t = drag.get()) t->onDrag(ev);
  }

  void sceneUp(Vec2 pos) {
    if (!active) return;
    PointerEvent ev{pos, pressPos, pos - lastPos, pointerId};
    if (PointerTarget* p = press.get()) {
      p->onPointerUp(ev);
      // Only a release over the control that was pressed is a click.
      if (eligibleForClick && targetAt(pos, Want::Press) == p) p->onPointerClick(ev);
    }
    if (dragging)
      if (PointerTarget* t = drag.get()) t->onEndDrag(ev);
    clear();
  }

  void cancel(Vec2 pos) {
    if (!active) return;
    PointerEvent ev{pos, pressPos, pos - lastPos, pointerId};
    if (PointerTarget* p = press.get()) p->onPointerUp(ev);
    if (dragging)
      if (PointerTarget* t = drag.get()) t->onEndDrag(ev);
    clear();
  }

  void wheel(Vec2 pos, Vec2 delta) {
    if (overlayBlocks()) return;
    if (PointerTarget* t = targetAt(pos, Want::Scroll)) t->onScroll(delta);
  }

  Weak<PointerTarget> press;
  Weak<PointerTarget> drag;
  bool active = false;
  bool dragging = false;
  bool eligibleForClick = false;
  bool overlayPress = false;
  int pointerId = 0;
  Vec2 pressPos, lastPos;
};

Input& Input::get() {
  static Input input;
  return input;
}

void Input::queuePointer(PointerPhase phase, Vec2 refPos, int pointerId) {
  queue_.push_back(Event{Event::Pointer, phase, refPos, pointerId, {}, 0, {}});
}

void Input::queueText(const std::string& utf8) {
  queue_.push_back(Event{Event::Text, PointerPhase::Move, {}, 0, utf8, 0, {}});
}

void Input::queueKey(int sdlKeycode) {
  queue_.push_back(Event{Event::Key, PointerPhase::Move, {}, 0, {}, sdlKeycode, {}});
}

void Input::queueWheel(Vec2 refPos, Vec2 delta) {
  queue_.push_back(Event{Event::Wheel, PointerPhase::Move, refPos, 0, {}, 0, delta});
}

void Input::process() {
  // Events queued while these are handled (a click that queues a tap) wait for the next frame.
  scratch_.clear();
  scratch_.swap(queue_);
  // Input may change what shows in ways the draw list does not see (a press held on a control).
  if (!scratch_.empty()) RenderSystem::invalidate();
  InputImpl& impl = InputImpl::get();
  for (auto& e : scratch_) impl.handle(*this, e);
  scratch_.clear();
}

Component* Input::raycast(Vec2 refPos) const {
  if (!World::exists()) return nullptr;
  SceneLayout& layout = InputImpl::get().layout;
  layout.build(World::current(), false);
  return layout.raycast(refPos).graphic;
}

InputField* Input::focused() const { return focus_.get(); }

void Input::setFocus(InputField* field) {
  InputField* old = focus_.get();
  if (old == field) return;
  focus_.reset(field);
  if (textInputHook && (old != nullptr) != (field != nullptr)) textInputHook(field != nullptr);
  if (old) {
    old->refreshDisplay();
    old->onEndEdit.invoke(old, old->text);
  }
  if (field) field->refreshDisplay();
}

void Input::dropFocus(InputField* field) {
  if (!field || focus_.get() != field) return;
  focus_.reset();
  if (textInputHook) textInputHook(false);
}

void Input::reset() {
  queue_.clear();
  scratch_.clear();
  down_ = false;
  if (focus_.get() && textInputHook) textInputHook(false);
  focus_.reset();
  InputImpl::get().clear();
}

void connectInput(World& world) {
  world.inputPhase = [] { Input::get().process(); };
}

}  // namespace engine
