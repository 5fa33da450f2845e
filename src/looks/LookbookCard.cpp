/*
 * Looks up the items of a kept look in the level data as it is now, to tell which are gone and to
 * fill the score card. Both public functions go through findRecord, so an item reported missing is
 * also one that gets no icon or points on its card line. findRecord turns the category key into a
 * list number and lets RecordFinder pick the record while visitItemLists walks the level's lists.
 */
#include "looks/LookbookCard.h"

#include <algorithm>

#include "catalog/CategoryTraits.h"
#include "catalog/LevelFields.h"
#include "catalog/LevelLibrary.h"
#include "engine/assets/AssetCache.h"
#include "match/LevelWin_FailScript.h"

namespace velmora {
namespace {

// One record of a level's list: its item sprite, icon and points.
struct RecordFinder {
  size_t wanted = 0;
  int position = -1;
  bool found = false;
  std::string item, icon;
  int32_t points = 0;
  template <class R>
  void list(const CategoryTraits& info, std::vector<R>& records) {
    // Lists other than the wanted one leave the finder untouched. With 5 records, positions 0 to 4
    // pass and 5 is refused.
    if (info.list != wanted || position < 0 || static_cast<size_t>(position) >= records.size()) return;
    const R& r = records[static_cast<size_t>(position)];
    found = true;
    item = r.item;
    icon = r.icon;
    points = r.itemPoints;
  }
};

// The level's record for an item of the look, when the level still has it with its picture.
std::optional<RecordFinder> findRecord(const LookRecord& look, const LookItem& item) {
  LevelLibrary& library = LevelLibrary::get();
  auto& levels = library.levels();
  // The range test comes first, so playable is asked only about an index within the levels.
  if (look.levelIndex < 0 || static_cast<size_t>(look.levelIndex) >= levels.size() ||
      !library.playable(look.levelIndex))
    return std::nullopt;
  const std::optional<Category> category = categoryByKey(item.category);
  if (!category) return std::nullopt;
  RecordFinder finder;
  finder.wanted = categoryInfo(*category).list;
  finder.position = item.position;
  visitItemLists(levels[static_cast<size_t>(look.levelIndex)], finder);
  // Only the item's sprite decides; an icon without a file does not make the item missing.
  if (!finder.found || finder.item.empty() || engine::AssetCache::get().spritePath(finder.item).empty())
    return std::nullopt;
  return finder;
}

}  // namespace

std::vector<LookItem> lookbookMissingItems(const LookRecord& look) {
  std::vector<LookItem> missing;
  for (const LookItem& item : look.items)
    if (!findRecord(look, item)) missing.push_back(item);
  return missing;
}

std::vector<ScoreCard::Line> lookbookCardLines(const LookRecord& look) {
  std::vector<ScoreCard::Line> lines;
  for (std::string_view key : LevelWin_FailScript::kPointsKeys) {
    ScoreCard::Line line;
    line.key = std::string(key);
    auto info = std::find_if(kCategoryTable.begin(), kCategoryTable.end(),
                             [&](const CategoryTraits& c) { return c.pointsKey == key; });
    if (info != kCategoryTable.end()) {
      line.category = std::string(info->key);
      auto worn = std::find_if(look.items.begin(), look.items.end(),
                               [&](const LookItem& i) { return i.category == info->key; });
      if (worn != look.items.end())
        if (std::optional<RecordFinder> r = findRecord(look, *worn)) {
          // Points come from the level, not the record, so the lines need not add up to the kept
          // playerScore.
          line.points = r->points;
          line.icon = r->icon;
        }
    }
    // Pushed even when nothing matched, which keeps one line per key in key order.
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace velmora
