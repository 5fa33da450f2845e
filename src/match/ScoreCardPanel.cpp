/*
 * Lays out the score card and returns the handles that ScoreCard fills. From top to bottom it
 * stacks the player's total, a three-column grid with one cell per points key, and the rival's
 * pieces with her total and their names. Texts and icons start blank or at zero, because
 * ScoreCard::Refresh writes the real values and its tally counts the player's total up. Sizes are
 * worked out from the style's card size and not measured from the mount.
 */
#include "match/ScoreCardPanel.h"

#include "match/AIController.h"
#include "match/LevelWin_FailScript.h"
#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

ScoreCardHandles buildScoreCardPanel(engine::GameObject* mount) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  ScoreCardHandles h;
  // The card must stay a direct child of `mount`: ScoreCard::tally looks for the fading
  // CanvasGroup on the root's parent, and without one it starts counting at once.
  engine::GameObject* root = box(mount, "ScoreCard", Place::fill());
  root->AddComponent<engine::Image>()->sprite = s.sprite.panelSmall;
  h.root = root;
  const float gap = s.gap.tight;
  engine::LayoutGroup* body = column(root, "Body", Place::fill(m.size.cardInset),
                                     {.spacing = gap * 0.8f, .expand = true});
  const float width = m.size.scoreCard.x - m.size.cardInset.left - m.size.cardInset.right;

  engine::LayoutGroup* head = row(body->gameObject(), "Head", Place::sized({width, m.size.cardHead}));
  label(head->gameObject(), "Title", Place::sized({width - m.size.cardTotal, m.size.cardHead}), "Your points", s.font.caption, m.color.ink)
      ->alignment = engine::Text::Align::Left;
  h.girlTotal = label(head->gameObject(), "GirlTotal", Place::sized({m.size.cardTotal, m.size.cardHead}), "0", m.size.cardTotalFont,
                      m.color.ink);
  h.girlTotal->alignment = engine::Text::Align::Right;

  // A cell: the icon, then the category with its points on the first line and the hint across
  // the whole second line, so a hint never runs into the figures.
  const int columns = 3;
  // Two gaps come off before the width is split in three: a width of 940 with a gap of 20 gives
  // cells 300 wide.
  const engine::Vec2 cell{(width - (columns - 1) * gap) / columns, m.size.cardCellHeight};
  const float rowGap = gap * 0.8f;
  // Rounds up so a part-filled last row still gets its height: 18 keys give (18 + 2) / 3 = 6 rows,
  // and 19 would give 7.
  const int rows = (static_cast<int>(LevelWin_FailScript::kPointsKeys.size()) + columns - 1) / columns;
  engine::LayoutGroup* cells = grid(body->gameObject(), "Categories", Place::sized({width, rows * cell.y + (rows - 1) * rowGap}), cell,
                                    columns, {.spacing = rowGap});
  const float words = cell.x - m.size.cardIcon.x - gap;
  // The name line takes 53% of the cell and the hint the rest, so a cell 100 high splits into 53
  // and 47.
  const float nameLine = cell.y * 0.53f;
  const float pointsWidth = 64;
  for (size_t i = 0; i < LevelWin_FailScript::kPointsKeys.size(); ++i) {
    const std::string key(LevelWin_FailScript::kPointsKeys[i]);
    engine::GameObject* c = box(cells->gameObject(), key, Place::sized(cell));
    engine::LayoutGroup* line = row(c, "Line", Place::fill(), {.spacing = gap});
    ScoreCardRow r;
    r.icon = picture(line->gameObject(), "Icon", Place::sized(m.size.cardIcon), "");
    engine::GameObject* text = box(line->gameObject(), "Words", Place::sized({words, cell.y}));
    // The insets run left, top, right, bottom. With 200 for the words, the name covers 0 to 136
    // and the points 136 to 200, so the two share a line without overlapping.
    r.name = label(text, "Name", Place::fill({0, 0, pointsWidth, cell.y - nameLine}), "", m.size.cardFont, m.color.ink);
    r.hint = label(text, "Hint", Place::fill({0, nameLine, 0, 0}), "", m.size.cardHintFont, m.color.hint);
    r.points = label(text, "Points", Place::fill({words - pointsWidth, 0, 0, cell.y - nameLine}), "0", m.size.cardFont, m.color.ink);
    r.points->alignment = engine::Text::Align::Right;
    for (engine::Text* t : {r.name.get(), r.hint.get()}) {
      t->alignment = engine::Text::Align::Left;
      t->wrap = false;
    }
    // Row order must follow kPointsKeys, because ScoreCard::showLines matches rows, lines and
    // categories by index alone.
    h.rows.push_back(r);
  }

  // What the opponent wears on stage: the title, the pieces' icons and her total on one line,
  // their names on the next.
  engine::GameObject* rival = box(body->gameObject(), "Rival", Place::sized({width, m.size.cardIcon.y}));
  engine::LayoutGroup* pieces = row(rival, "Pieces", Place::fill(), {.spacing = gap * 0.6f});
  h.aiTitle = label(pieces->gameObject(), "Title", Place::sized({m.size.cardPlanTitle, m.size.cardIcon.y}), "Rival wears",
                    m.size.cardFont, m.color.ink);
  h.aiTitle->alignment = engine::Text::Align::Left;
  // One icon for the largest number of draws; Refresh hides those beyond the pieces she wears, so
  // an outfit of two shows the first two.
  for (size_t i = 0; i < AIController::mostDraws(); ++i)
    h.aiIcons.push_back(picture(pieces->gameObject(), "Piece" + std::to_string(i), Place::sized(m.size.cardIcon), ""));
  // Placed on the rival box and not in the pieces row, so her total keeps to the right edge
  // however many icons are showing.
  h.aiTotal = label(rival, "AITotal", Place::at(kRight, {m.size.cardTotal, m.size.cardIcon.y}), "0", m.size.cardTotalFont, m.color.ink);
  h.aiTotal->alignment = engine::Text::Align::Right;
  h.aiCategories = label(body->gameObject(), "RivalPlan", Place::sized({width, m.size.cardPlanLine}), "", m.size.cardHintFont, m.color.ink);
  h.aiCategories->alignment = engine::Text::Align::Left;
  h.aiCategories->wrap = false;
  return h;
}

}  // namespace velmora
