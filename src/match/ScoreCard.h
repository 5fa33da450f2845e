#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Instance.h"
#include "engine/Routine.h"
#include "match/MatchSession.h"
#include "match/ScoreCardPanel.h"

namespace velmora {

/// Explains the result on the submit screen: the player's points category by category (the
/// worn item's icon, its points, a hint where a category was left empty) from the match session's
/// score, and what the opponent wears on stage: her pieces, their categories and her fixed total.
/// It fills itself when it is shown, which the reveal does, and then counts the player's total up
/// line by line with a tick each, in about a second once the card has faded in.
class ScoreCard : public engine::Behaviour<ScoreCard> {
 public:
  static inline engine::ClassInstance<ScoreCard> instance;

  /// One line of the card as last filled.
  struct Line {
    std::string key;
    std::string category;
    int32_t points = 0;
    /// The icon of the item on the model in that category ("" when none is worn).
    std::string icon;
  };

  /// Takes the card's handles.
  void bind(const ScoreCardHandles& h);
  /// Reads the match session's score and the opponent and fills the card.
  void Refresh();

  /// The lines in the score's order, the player's total, the opponent's plan, what she wears and her total.
  const std::vector<Line>& lines() const { return lines_; }
  int32_t total() const { return score_.total; }
  int32_t aiTotal() const { return aiTotal_; }
  const std::string& aiPlan() const { return aiPlan_; }
  const std::string& aiCategories() const { return aiCategories_; }
  /// The player's total as the card shows it now (it counts up after the reveal).
  int32_t shownTotal() const { return shownTotal_; }
  /// Whether the count has reached the total.
  bool tallied() const { return tallied_; }
  /// Whether the level after this match's was already open when the look was submitted (a win
  /// that opens it is an unlock).
  bool nextLevelWasOpen() const { return nextLevelWasOpen_; }
  /// The line of a points key (null for an unknown key).
  const Line* line(const std::string& key) const;
  /// Shows lines (in the score's order) on a card's rows: the worn item's icon or the category's
  /// faded tab, its name, a hint where nothing scored, and the points. Any card filled from a look
  /// shows it the way the submit screen does.
  static void showLines(const ScoreCardHandles& h, const std::vector<Line>& lines);

  void Awake() override;
  void OnEnable() override;

  /// The count's length, and the longest wait between two of its steps, in game seconds.
  static constexpr double kTallyLength = 1.0;
  static constexpr double kLongestStep = 0.25;
  /// How long the count waits for the reveal's fade before it starts anyway: well past the
  /// longest countdown (six seconds from the tap to the reveal).
  static constexpr double kFadeDeadline = 12.0;

 private:
  engine::Routine tally();

  ScoreCardHandles handles_;
  std::vector<Line> lines_;
  /// The session's score as the card last read it: the lines' points and the total.
  MatchSession::Score score_;
  int32_t aiTotal_ = 0;
  std::string aiPlan_;
  std::string aiCategories_;
  int32_t shownTotal_ = 0;
  bool tallied_ = false;
  bool nextLevelWasOpen_ = true;
};

}  // namespace velmora
