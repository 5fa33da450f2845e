// Console reach into the free mode's make-up lists: `drag-makeup ICON face|away|sideways [hold]`
// drags the shown list item with that picture as a finger would (to the face, up to a place off
// the face, or along the list); with `hold` the finger stays down at the end, and
// `drag-makeup release` lifts it there.
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Input.h"
#include "freemode/MakeupItemDrag.h"
#include "freemode/dropArea.h"
#include "hosting/ConsoleExtensions.h"

namespace velmora::freemode {
namespace {

engine::Vec2 centreOf(const engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Where a held finger is, for the release.
engine::Vec2& heldAt() {
  static engine::Vec2 at;
  return at;
}
bool& holding() {
  static bool held = false;
  return held;
}

MakeupItemDrag* findShown(const std::string& icon, std::string& shown) {
  MakeupItemDrag* found = nullptr;
  engine::World::current().forEachActiveComponent([&](engine::Component* c) {
    auto* d = dynamic_cast<MakeupItemDrag*>(c);
    if (!d) return true;
    if (d->icon == icon) {
      found = d;
      return false;
    }
    shown += (shown.empty() ? "" : " ") + d->icon;
    return true;
  });
  return found;
}

bool dragMakeup(app::ConsoleApi& console, const std::vector<std::string>& args, std::string& error) {
  auto& input = engine::Input::get();
  if (args.size() == 1 && args[0] == "release") {
    if (!holding()) {
      error = "no finger is held down (drag-makeup ICON TARGET hold first)";
      return false;
    }
    input.queuePointer(engine::PointerPhase::Up, heldAt());
    holding() = false;
    console.runFrames(1);
    return true;
  }
  const bool hold = args.size() == 3 && args[2] == "hold";
  if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && !hold)) {
    error = "usage: drag-makeup ICON face|away|sideways [hold], or drag-makeup release";
    return false;
  }
  if (holding()) {
    error = "a finger is still held down (drag-makeup release first)";
    return false;
  }
  std::string shown;
  MakeupItemDrag* item = findShown(args[0], shown);
  if (!item) {
    error = "no shown make-up item has the picture '" + args[0] + "'" + (shown.empty() ? " (no list is open)" : " (shown: " + shown + ")");
    return false;
  }
  dropArea* area = dropArea::instance.get();
  if (!area) {
    error = "the running scene has no face to drop on";
    return false;
  }
  const engine::Vec2 from = centreOf(item->transform().worldRect());
  const engine::Rect face = area->transform().worldRect();
  engine::Vec2 to;
  if (args[1] == "face") to = centreOf(face);
  else if (args[1] == "away") to = {from.x, face.y + face.h + 60};
  else if (args[1] == "sideways") to = {from.x - 260, from.y - 30};
  else {
    error = "unknown target '" + args[1] + "' (face, away or sideways)";
    return false;
  }
  input.queuePointer(engine::PointerPhase::Down, from);
  console.runFrames(1);
  const int steps = 20;
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    input.queuePointer(engine::PointerPhase::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    console.runFrames(1);
  }
  if (hold) {
    holding() = true;
    heldAt() = to;
    return true;
  }
  input.queuePointer(engine::PointerPhase::Up, to);
  console.runFrames(1);
  return true;
}

[[maybe_unused]] const bool registered = (app::registerCommand("drag-makeup", dragMakeup), true);

}  // namespace
}  // namespace velmora::freemode
