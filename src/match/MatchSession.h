#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalog/CategoryTraits.h"
#include "catalog/ItemRecord.h"
#include "catalog/LevelData.h"
#include "engine/Event.h"
#include "match/LevelWin_FailScript.h"

namespace velmora {

class References;

/// One match's state that the settings store does not keep: what the player's model wears (one
/// record a category), the rival's plan and the category refused for want of coins. It raises a
/// typed signal whenever the look or the plan changes; the match controller owns it.
class MatchSession {
 public:
  /// One piece of the rival's outfit: the category name the plan drew and the picture put on.
  struct RivalPiece {
    std::string category;
    std::string sprite;
  };

  /// Raised with the category whose worn item changed (put on, replaced or taken off).
  engine::Event<Category> lookChanged;
  /// Raised when the rival's plan is drawn.
  engine::Event<> planChanged;

  /// The session of the running match, or null outside one.
  static MatchSession* current();

  /// The record the model wears in a category, or null.
  const ItemRecord* worn(Category c) const;
  /// Reads the look off the model's layers by the worn rule, the records from `level`, and raises
  /// `lookChanged` for every category that changed.
  void readLook(const References& refs, const LevelsSO* level);
  /// The score of the worn look, read once from the points keys (which follow the look): each
  /// key's points, in the order the score reads them, and their sum.
  struct Score {
    LevelWin_FailScript::Points points{};
    int32_t total = 0;
  };
  /// Reads the score: every key once, summed under the score's overflow rule.
  Score scoreSheet() const;
  /// The score's total.
  int32_t score() const { return scoreSheet().total; }
  /// The sum of the worn records' points, under the same overflow rule.
  int32_t wornPoints() const;

  /// Takes the rival's plan once it is drawn, and raises `planChanged`.
  void setRivalPlan(LevelsSO::AIState plan, std::vector<RivalPiece> outfit, int32_t score);
  /// The rival's plan, once drawn.
  std::optional<LevelsSO::AIState> rivalPlan() const { return plan_; }
  /// What the rival wears, in drawing order.
  const std::vector<RivalPiece>& rivalOutfit() const { return rivalOutfit_; }
  /// The rival's score (0 before the plan is drawn).
  int32_t rivalScore() const { return rivalScore_; }

  /// The category whose purchase was last refused for want of coins, if any.
  std::optional<Category> refusedCategory() const { return refused_; }
  /// Remembers (or, with nothing, forgets) the refused category.
  void setRefusedCategory(std::optional<Category> c) { refused_ = c; }

 private:
  std::array<std::optional<ItemRecord>, kCategoryCount> worn_;
  std::optional<LevelsSO::AIState> plan_;
  std::vector<RivalPiece> rivalOutfit_;
  int32_t rivalScore_ = 0;
  std::optional<Category> refused_;
};

}  // namespace velmora
