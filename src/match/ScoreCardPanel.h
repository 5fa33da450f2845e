#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// One category's line on the score card: the worn item's icon, the category, a hint and the points.
struct ScoreCardRow {
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Text> name;
  engine::Weak<engine::Text> hint;
  engine::Weak<engine::Text> points;
};

/// The score card's handles: a line per points key (in the score's order), the player's total,
/// and the opponent's plan as the icons of what she wears, its categories and total.
struct ScoreCardHandles {
  engine::Weak<engine::GameObject> root;
  std::vector<ScoreCardRow> rows;
  engine::Weak<engine::Text> girlTotal;
  std::vector<engine::Weak<engine::Image>> aiIcons;
  engine::Weak<engine::Text> aiCategories;
  engine::Weak<engine::Text> aiTotal;
  /// The title of the opponent's line ("Rival wears").
  engine::Weak<engine::Text> aiTitle;
  KIT_HANDLES(root, girlTotal, aiIcons, aiCategories, aiTotal, aiTitle)
};

/// Builds the card filling `mount` (the submit screen's place for it).
ScoreCardHandles buildScoreCardPanel(engine::GameObject* mount);

}  // namespace velmora
