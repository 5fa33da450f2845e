/*
 * Keeps one match's worn look and rival plan in memory and signals changes to them. readLook turns
 * the pictures on the model's layers into one record a category, which worn and wornPoints then
 * read. scoreSheet works from the stored points instead, so its total and wornPoints come from two
 * separate sources.
 */
#include "match/MatchSession.h"

#include <algorithm>

#include "match/GameController.h"
#include "match/LevelWin_FailScript.h"
#include "match/References.h"
#include "match/WornLook.h"

namespace velmora {

MatchSession* MatchSession::current() {
  GameController* controller = GameController::instance();
  return controller ? &controller->session() : nullptr;
}

const ItemRecord* MatchSession::worn(Category c) const {
  const auto& r = worn_[static_cast<size_t>(c)];
  return r ? &*r : nullptr;
}

void MatchSession::readLook(const References& refs, const LevelsSO* level) {
  for (size_t i = 0; i < kCategoryCount; ++i) {
    const Category c = static_cast<Category>(i);
    const std::string sprite = WornLook::wornSprite(refs, c);
    std::optional<ItemRecord> now;
    if (!sprite.empty()) {
      // The record the sprite belongs to; a picture no record of the level names still counts
      // as worn, with the category's points.
      if (level) {
        const auto& records = itemsOf(*level, c);
        auto it = std::find_if(records.begin(), records.end(), [&](const ItemRecord& r) { return r.item == sprite; });
        if (it != records.end()) now = *it;
      }
      if (!now) {
        now = ItemRecord{};
        now->item = sprite;
      }
      // The wardrobe gives every item of a category the category's points when it makes the button.
      now->itemPoints = categoryInfo(c).itemPoints;
    }
    std::optional<ItemRecord>& was = worn_[i];
    // Only the picture's name is compared, so a record that differs in its other fields alone
    // replaces the old one silently.
    const bool changed = was.has_value() != now.has_value() || (was && was->item != now->item);
    // The new record is stored before the signal, so a listener calling worn(c) sees it;
    // categories later in the loop still hold their previous records.
    was = std::move(now);
    if (changed) lookChanged.raise(c);
  }
}

MatchSession::Score MatchSession::scoreSheet() const {
  Score s;
  s.points = LevelWin_FailScript::storedPoints();
  s.total = LevelWin_FailScript::sumOf(s.points);
  return s;
}

// Bare categories count as 0, and the result is as fresh as the last readLook.
int32_t MatchSession::wornPoints() const {
  std::array<int32_t, kCategoryCount> points{};
  for (size_t i = 0; i < kCategoryCount; ++i)
    if (worn_[i]) points[i] = worn_[i]->itemPoints;
  return LevelWin_FailScript::sumOf(points);
}

void MatchSession::setRivalPlan(LevelsSO::AIState plan, std::vector<RivalPiece> outfit, int32_t score) {
  plan_ = plan;
  rivalOutfit_ = std::move(outfit);
  rivalScore_ = score;
  planChanged.raise();
}

}  // namespace velmora
