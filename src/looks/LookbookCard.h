#pragma once
#include <vector>

#include "looks/LookRecord.h"
#include "match/ScoreCard.h"

namespace velmora {

/// The items of a kept look that its level no longer has: an unknown category, a level that is
/// gone or not playable, a position past the end of the level's list, or a picture that is missing.
std::vector<LookItem> lookbookMissingItems(const LookRecord& look);

/// The score card of a kept look, a line per points key in the score's order: the item worn in
/// that category (its icon) and the points the level gives it; nothing for a category left empty
/// or an item the level no longer has.
std::vector<ScoreCard::Line> lookbookCardLines(const LookRecord& look);

}  // namespace velmora
