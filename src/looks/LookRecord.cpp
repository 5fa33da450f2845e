/*
 * Captures the look worn in the running match as a record, and lists a level's item sprites so
 * that a record can be turned back into pictures. Items are stored as a category key and a list
 * position, not as sprites. The order that visitItemLists yields must therefore agree with that of
 * itemsOf, or a stored position would bring back another item.
 */
#include "looks/LookRecord.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "catalog/CategoryTraits.h"
#include "catalog/LevelFields.h"
#include "catalog/LevelLibrary.h"
#include "match/AIController.h"
#include "match/InGameplayUIManager.h"
#include "match/LevelWin_FailScript.h"
#include "match/References.h"
#include "match/WornLook.h"
#include "profile/DataController.h"
#include "profile/Prefs.h"

namespace velmora {

namespace {

// Collects the item sprites of one list of a level.
struct SpriteCollector {
  size_t wanted;
  std::vector<std::string>* out;
  template <class R>
  void list(const CategoryTraits& info, std::vector<R>& records) {
    // The visitor is offered lists of several categories and keeps only the one whose index was
    // asked for.
    if (info.list != wanted) return;
    for (R& r : records) out->push_back(r.item);
  }
};

std::string minuteStamp(const platform::LocalDateTime& t) {
  // The padded text takes 16 characters for a four-digit year, and month 3 becomes "03", so stamps
  // sort as text in time order.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
  return buf;
}

}  // namespace

std::vector<std::string> levelItemSprites(int levelIndex, const std::string& category) {
  std::vector<std::string> sprites;
  const std::optional<Category> c = categoryByKey(category);
  auto& levels = LevelLibrary::get().levels();
  // An unknown category or level gives an empty list, so buildLookPicture finds no valid position
  // and reports the item as missing.
  if (!c || levelIndex < 0 || static_cast<size_t>(levelIndex) >= levels.size()) return sprites;
  SpriteCollector collect{categoryInfo(*c).list, &sprites};
  visitItemLists(levels[static_cast<size_t>(levelIndex)], collect);
  return sprites;
}

std::optional<LookRecord> currentLook() {
  References* refs = References::instance.get();
  InGameplayUIManager* wardrobe = InGameplayUIManager::instance.get();
  LevelsSO* level = wardrobe ? wardrobe->currentLevel() : nullptr;
  if (!refs || !level) return std::nullopt;

  LookRecord look;
  look.levelIndex = wardrobe->lvlNum;
  look.levelName = level->objectiveText;
  look.date = minuteStamp(device().now());
  if (DataController* profile = DataController::instance()) {
    look.model = profile->modelCharacter();
    look.playerName = profile->userName();
  }

  // The cast needs Category values to run from 0 without gaps. Items land in that order, which
  // matters when two records are compared.
  for (size_t i = 0; i < kCategoryCount; ++i) {
    const Category c = static_cast<Category>(i);
    // What the score counts as worn, found at its place in the level's list.
    const std::string worn = WornLook::wornSprite(*refs, c);
    if (worn.empty()) continue;
    const std::vector<ItemRecord>& records = itemsOf(*level, c);
    // The first match wins: if the worn sprite is third in the list, position 2 is stored. A
    // sprite absent from the list leaves the category out.
    auto it = std::find_if(records.begin(), records.end(), [&](const ItemRecord& r) { return r.item == worn; });
    if (it != records.end())
      look.items.push_back({std::string(categoryInfo(c).key), static_cast<int>(it - records.begin())});
  }

  // The same sum the score is.
  look.playerScore = LevelWin_FailScript::storedScore();
  if (AIController* ai = AIController::instance.get()) look.opponentScore = ai->AIScore;
  // Needs both scores set first. Without an AIController the opponent's score stays 0.
  look.won = look.playerScore >= look.opponentScore;
  return look;
}

}  // namespace velmora
