// Console reach into the wardrobe: `press-item CATEGORY INDEX` and `press-tab INDEX` tap an item
// button or a category tab as a player would (scrolling its list to it first), and `item.CATEGORY.INDEX.member` reads a handler's
// fields, its record's fields and its button's state.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Inspector.h"
#include "engine/World.h"
#include "hosting/ConsoleExtensions.h"
#include "match/InGameplayUIManager.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {
namespace {

std::string categoryNames() {
  std::string names;
  for (const CategoryTraits& c : kCategoryTable) names += (names.empty() ? "" : " ") + std::string(c.key);
  return names;
}

// The handler of the built button for an item of a category, by its position in the level list.
ItemHandler* findItem(const std::string& key, const std::string& indexText, std::string& error) {
  // The panel, the category and the index text are checked in that order, and the first to fail
  // sets the error and returns null.
  InGameplayUIManager* panel = InGameplayUIManager::instance.get();
  if (!panel) {
    error = "no wardrobe in the running scene";
    return nullptr;
  }
  const auto category = categoryByKey(key);
  if (!category) {
    error = "unknown category '" + key + "' (categories: " + categoryNames() + ")";
    return nullptr;
  }
  int index = 0;
  if (!app::parseIndex(indexText, index)) {
    error = "expected an item index (0, 1, ...), got '" + indexText + "'";
    return nullptr;
  }
  // Gathers the indices passed over, so that a miss can tell the user which buttons exist.
  std::string built;
  for (auto& b : panel->buttonsOf(*category)) {
    engine::GameObject* g = b.get();
    auto* h = g ? g->GetComponent<ItemHandler>() : nullptr;
    if (!h) continue;
    // Compares the index stored in the item, not the button's place in this list. Entries whose
    // object is gone or has no handler are skipped above.
    if (h->item().index == index) return h;
    built += (built.empty() ? "" : " ") + std::to_string(h->item().index);
  }
  error = "the wardrobe has no " + key + " button at index " + indexText +
          (built.empty() ? " (none built yet: open its tab first)" : " (built: " + built + ")");
  return nullptr;
}

// Drags the scroll list holding a control (by at most half its width at a time) until the
// control sits inside it, then taps it, as a player would.
bool scrollToAndTap(app::ConsoleApi& console, engine::GameObject* control, const std::string& what, std::string& error) {
  // Held weakly because the frames run below let the game go on, and it may destroy the control
  // meanwhile. Each later use comes after a fresh check.
  engine::Weak<engine::GameObject> target(control);
  engine::GameObject* parent = control->parent();
  engine::ScrollRect* scroll = parent ? parent->GetComponentInParent<engine::ScrollRect>() : nullptr;
  if (scroll) {
    // Twelve drags at most, so a list that cannot bring the control inside the margin does not
    // loop forever. A control with no scroll list above it goes straight to the tap.
    for (int attempt = 0; attempt < 12 && target.get(); ++attempt) {
      const engine::Rect view = scroll->viewportObject()->transform().worldRect();
      const engine::Vec2 at = target->transform().worldRect().centre();
      const float margin = 40;
      // Only the horizontal position counts. With a view at x 100 and 800 wide, a centre from 140
      // to 860 is accepted.
      if (at.x >= view.x + margin && at.x <= view.x + view.w - margin) break;
      const engine::Vec2 from{view.x + view.w / 2, view.y + view.h / 2};
      // The drag goes opposite to the control's offset from the middle. In a view from 0 to 800, a
      // control at 1000 gives 400 - 1000 = -600, clamped to -400, so the pointer moves from 400 to
      // 0 and pulls the list left.
      const float dx = std::clamp(from.x - at.x, -view.w / 2, view.w / 2);
      console.drag(from, {from.x + dx, from.y}, 20);
      // Gives the list time to move before the next pass measures the control again.
      console.runFrames(45);
    }
  }
  if (!target.get()) {
    error = what + " went away while its list scrolled";
    return false;
  }
  // Measured anew here, since the drags have moved the control.
  console.tap(target->transform().worldRect().centre());
  return true;
}

bool pressItem(app::ConsoleApi& console, const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 2) {
    error = "usage: press-item CATEGORY INDEX";
    return false;
  }
  ItemHandler* handler = findItem(args[0], args[1], error);
  if (!handler) return false;
  // A button can be built yet sit under an inactive parent. A tap at its position would then land
  // on whatever is drawn there instead.
  if (!handler->gameObject()->activeInHierarchy()) {
    error = args[0] + " " + args[1] + " is not shown (open its tab first)";
    return false;
  }
  return scrollToAndTap(console, handler->gameObject(), args[0] + " " + args[1], error);
}

bool pressTab(app::ConsoleApi& console, const std::vector<std::string>& args, std::string& error) {
  int index = 0;
  if (!app::indexArgument(args, index, "usage: press-tab INDEX", error)) return false;
  InGameplayUIManager* panel = InGameplayUIManager::instance.get();
  if (!panel) {
    error = "no wardrobe in the running scene";
    return false;
  }
  // The range test comes first, so the slot is read only for an index inside the list. An empty
  // slot is reported like a missing tab.
  if (static_cast<size_t>(index) >= panel->categoryButtons.size() || !panel->categoryButtons[static_cast<size_t>(index)]) {
    error = "the wardrobe has no tab " + args[0];
    return false;
  }
  engine::Button* tab = panel->categoryButtons[static_cast<size_t>(index)].get();
  if (!tab->gameObject()->activeInHierarchy()) {
    error = "tab " + args[0] + " is hidden";
    return false;
  }
  return scrollToAndTap(console, tab->gameObject(), "tab " + args[0], error);
}

// item.CATEGORY.INDEX.member[.suffix]
bool readItem(app::ConsoleApi& console, const std::string& subject, std::string& value, std::string& error) {
  // Cuts at the first three dots only, so the member may hold dots itself:
  // "item.CATEGORY.3.textAds.text" leaves "textAds.text" as the member.
  std::vector<std::string> parts;
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t dot = subject.find('.', start);
    if (dot == std::string::npos) {
      error = "expected item.CATEGORY.INDEX.member";
      return false;
    }
    parts.push_back(subject.substr(start, dot - start));
    start = dot + 1;
  }
  const std::string member = subject.substr(start);
  if (member.empty()) {
    error = "expected item.CATEGORY.INDEX.member";
    return false;
  }
  ItemHandler* handler = findItem(parts[1], parts[2], error);
  if (!handler) return false;

  const engine::ClassInfo* info = engine::Inspector::get().classOf(handler);
  // The longest inspector field that the member starts with ("textAds" of "textAds.text").
  const engine::FieldInfo* field = nullptr;
  std::string suffix;
  if (info) {
    for (const engine::FieldInfo& f : info->fields) {
      // A field matches the whole member or a prefix that ends right before a dot, so "text" does
      // not match "textAds.text". Two fields can therefore both match only if the longer name
      // contains a dot.
      if (member == f.name || (member.compare(0, f.name.size(), f.name) == 0 && member.size() > f.name.size() &&
                               member[f.name.size()] == '.')) {
        if (!field || f.name.size() > field->name.size()) field = &f;
      }
    }
  }
  if (field) {
    suffix = member.size() > field->name.size() ? member.substr(field->name.size() + 1) : "";
    // A plain value is read only without a suffix. With one, and no reference to follow, the
    // lookup goes on to the record and then the button.
    if (field->get && suffix.empty()) {
      value = engine::valueToString(field->get(handler).value_or(engine::Value{}));
      return true;
    }
    if (field->ref) {
      engine::Object* target = field->ref(handler);
      if (!target) {
        value = "none";
        // An unset reference asked for by itself succeeds with "none". Asking for something
        // beneath it sets the error, and the comma expression yields false.
        return suffix.empty() || (error = member + " is not set", false);
      }
      // A bare reference reads as its target's active state.
      if (suffix.empty()) suffix = "active";
      return console.readReference(target, suffix, value, error);
    }
  }
  // The record's own fields: "tops.priceInCoins" or just "priceInCoins".
  const std::string recordField(categoryInfo(handler->category()).recordField);
  std::string recordMember = member;
  // With a record field "tops", the first five characters are compared with "tops." and
  // "priceInCoins" is left. A member without the prefix is passed on unchanged.
  if (member.compare(0, recordField.size() + 1, recordField + ".") == 0) recordMember = member.substr(recordField.size() + 1);
  // Tried after the handler's own fields, so a handler field that yields a value hides a record
  // field of the same name.
  if (handler->readRecordField(recordMember, value)) return true;
  // Anything else is the button's state: active, visible, ...
  return console.readReference(handler->gameObject(), member, value, error);
}

// The initialiser runs the three registrations during static initialisation, and the final true is
// only there to give the constant a value.
[[maybe_unused]] const bool registered = (app::registerCommand("press-item", pressItem),
                                          app::registerCommand("press-tab", pressTab),
                                          app::registerSubject("item", readItem), true);

}  // namespace
}  // namespace velmora
