// Console reach into the lookbook: `Lookbook.count` and `Lookbook.entry.N.member` read the kept
// looks (N from 0 = newest) in any scene, and `press-look N` taps thumbnail N of the open grid,
// dragging the grid to it first as a player would.
#include <algorithm>
#include <cctype>
#include <string>

#include "engine/ui/ScrollRect.h"
#include "hosting/ConsoleExtensions.h"
#include "looks/Lookbook.h"
#include "looks/LookbookCard.h"
#include "looks/LookbookSqliteStore.h"
#include "looks/LookbookStore.h"

namespace velmora {
namespace {

// Quoted in the error texts of readEntry only; the if chain there decides which names are
// accepted.
const char* const kMembers = "level levelName date model playerScore opponentScore won items missing";

// Takes one to six digits and nothing else, so std::stoi cannot throw or overflow: "12" gives 12,
// while "", "-1" and "+3" are refused. On failure out keeps its value.
bool parseIndex(const std::string& text, int& out) {
  if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isdigit(c) != 0;
      }))
    return false;
  out = std::stoi(text);
  return true;
}

bool readEntry(const std::string& subject, std::string& value, std::string& error) {
  // Lookbook.entry.N.member
  static const std::string prefix = "Lookbook.entry.";
  // A subject no longer than the prefix gives an empty rest, which has no dot and ends in the
  // usage error. For "Lookbook.entry.2.won" the rest is "2.won", split at the dot into index 2 and
  // member "won".
  const std::string rest = subject.size() > prefix.size() ? subject.substr(prefix.size()) : std::string();
  const size_t dot = rest.find('.');
  int index = 0;
  if (dot == std::string::npos || !parseIndex(rest.substr(0, dot), index)) {
    error = "expected Lookbook.entry.N.member (N from 0 = newest; members: " + std::string(kMembers) + ")";
    return false;
  }
  const std::string member = rest.substr(dot + 1);
  LookbookStore& store = lookbook();
  // Refreshed before the list is read, because refreshing may rebuild it and the index counts from
  // the newest look.
  store.refresh();
  const auto& looks = store.looks();
  if (static_cast<size_t>(index) >= looks.size()) {
    error = "the lookbook has no entry " + std::to_string(index) + " (it holds " + std::to_string(looks.size()) + ")";
    return false;
  }
  const LookRecord& l = looks[static_cast<size_t>(index)];
  // Every value goes out as text; items and missing share the stored form, such as
  // "hair:3;shoes:12", and are empty when there are none.
  if (member == "level") value = std::to_string(l.levelIndex);
  else if (member == "levelName") value = l.levelName;
  else if (member == "date") value = l.date;
  else if (member == "model") value = std::to_string(l.model);
  else if (member == "playerName") value = l.playerName;
  else if (member == "playerScore") value = std::to_string(l.playerScore);
  else if (member == "opponentScore") value = std::to_string(l.opponentScore);
  else if (member == "won") value = l.won ? "true" : "false";
  else if (member == "items") value = encodeLookItems(l.items);
  else if (member == "missing") value = encodeLookItems(lookbookMissingItems(l));
  else {
    error = "a lookbook entry has no member '" + member + "' (members: " + std::string(kMembers) + ")";
    return false;
  }
  return true;
}

engine::Vec2 centreOf(const engine::GameObject* g) {
  engine::Rect r = g->transform().worldRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

bool pressLook(app::ConsoleApi& console, const std::vector<std::string>& args, std::string& error) {
  int index = 0;
  if (args.size() != 1 || !parseIndex(args[0], index)) {
    error = "usage: press-look N (N from 0 = newest)";
    return false;
  }
  Lookbook* book = Lookbook::instance.get();
  // The grid object can exist while it is hidden, so it must also be active in the scene.
  if (!book || !book->containerGO.get() || !book->containerGO->activeInHierarchy()) {
    error = "the lookbook is not open (press Lookbook.open first)";
    return false;
  }
  // Held weakly because the frames run while dragging can remove the cell; the loop and the check
  // after it ask again.
  engine::Weak<engine::GameObject> cell(book->thumbnail(index));
  if (!cell.get()) {
    error = "the lookbook grid has no look " + args[0] + " (it shows " + std::to_string(book->thumbnails()) + ")";
    return false;
  }
  // Drags the grid by at most half its height at a time until the cell sits inside it.
  engine::ScrollRect* scroll = cell->parent() ? cell->parent()->GetComponentInParent<engine::ScrollRect>() : nullptr;
  for (int attempt = 0; scroll && attempt < 30 && cell.get(); ++attempt) {
    // Both rectangles are measured anew on each pass, since the last drag moved the grid. Without
    // a ScrollRect the loop is skipped and the cell is tapped where it lies.
    const engine::Rect view = scroll->viewportObject()->transform().worldRect();
    const engine::Vec2 at = centreOf(cell.get());
    const float margin = 60;
    if (at.y >= view.y + margin && at.y <= view.y + view.h - margin) break;
    const engine::Vec2 from{view.x + view.w / 2, view.y + view.h / 2};
    // With a view from 0 to 800 and the cell at 1500, 400 - 1500 is clamped to -400. If the grid
    // follows the drag exactly, the cell goes to 1100, then 700, which lies within the 60 to 740
    // band and ends the loop.
    const float dy = std::clamp(from.y - at.y, -view.h / 2, view.h / 2);
    console.drag(from, {from.x, from.y + dy}, 20);
    // Gives the grid time to come to rest before the cell is measured again.
    console.runFrames(45);
  }
  if (!cell.get()) {
    error = "look " + args[0] + " went away while the grid scrolled";
    return false;
  }
  console.tap(centreOf(cell.get()));
  return true;
}

// Initialising this constant runs the registrations during static initialisation, so no set-up
// call is needed; the value itself carries nothing.
const bool registered = [] {
  app::registerSubject("Lookbook.count", [](app::ConsoleApi&, const std::string& subject, std::string& value,
                                            std::string& error) {
    // The handler gets the whole subject, so a longer one such as "Lookbook.count.x" has to be
    // refused here.
    if (subject != "Lookbook.count") {
      error = "Lookbook.count takes no suffix";
      return false;
    }
    LookbookStore& store = lookbook();
    store.refresh();
    value = std::to_string(store.looks().size());
    return true;
  });
  app::registerSubject("Lookbook.entry", [](app::ConsoleApi&, const std::string& subject, std::string& value,
                                            std::string& error) { return readEntry(subject, value, error); });
  app::registerCommand("press-look", pressLook);
  return true;
}();

}  // namespace
}  // namespace velmora
