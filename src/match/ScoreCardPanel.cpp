/*
 * Lays out the score card as a column: a head with the player's total, a grid with one cell per
 * points key, the opponent's categories, and a last line with her pieces and total. It creates the
 * widgets with starting values, and ScoreCard fills them through the returned handles. Rows are
 * pushed in kPointsKeys order, which showLines relies on to pair a line with its row.
 */
#include "match/ScoreCardPanel.h"

#include "match/LevelWin_FailScript.h"
#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {
// The most pieces an outfit plan draws.
constexpr int kMostDraws = 8;
}  // namespace

ScoreCardHandles buildScoreCardPanel(engine::GameObject* mount) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  ScoreCardHandles h;
  engine::GameObject* root = box(mount, "ScoreCard", Place::fill());
  root->AddComponent<engine::Image>()->sprite = s.sprite.panelSmall;
  h.root = root;
  engine::LayoutGroup* body = column(root, "Body", Place::fill(Padding::symmetric(m.size.cardInset, s.gap.normal)),
                                     {.spacing = s.gap.tight, .expand = true});
  // The width left inside the body's insets. The head and plan lines split it so their parts add
  // up to it exactly: the title takes width less cardTotal, and the total takes the rest.
  const float width = m.size.scoreCard.x - 2 * m.size.cardInset;

  engine::LayoutGroup* head = row(body->gameObject(), "Head", Place::sized({width, m.size.cardHead}));
  label(head->gameObject(), "Title", Place::sized({width - m.size.cardTotal, m.size.cardHead}), "Your points", s.font.body, m.color.ink)->alignment =
      engine::Text::Align::Left;
  h.girlTotal = label(head->gameObject(), "GirlTotal", Place::sized({m.size.cardTotal, m.size.cardHead}), "0", s.font.counter, m.color.ink);
  h.girlTotal->alignment = engine::Text::Align::Right;

  const int columns = 3;
  // Three cells and the two gaps between them fill the width: a width of 620 with a gap of 10
  // gives cells of 200.
  const engine::Vec2 cell{(width - (columns - 1) * s.gap.tight) / columns, m.size.cardCell.y * 0.72f};
  // The 6 is 18 keys over 3 columns, so it must change if the keys or the columns do. Six gaps are
  // counted where five lie between the rows, leaving one spare.
  engine::LayoutGroup* cells = grid(body->gameObject(), "Categories", Place::sized({width, 6 * (cell.y + s.gap.tight)}),
                                    cell, columns, {.spacing = s.gap.tight});
  for (size_t i = 0; i < LevelWin_FailScript::kPointsKeys.size(); ++i) {
    const std::string key(LevelWin_FailScript::kPointsKeys[i]);
    engine::GameObject* c = box(cells->gameObject(), key, Place::sized(cell));
    engine::LayoutGroup* line = row(c, "Line", Place::fill(), {.spacing = s.gap.tight});
    ScoreCardRow r;
    r.icon = picture(line->gameObject(), "Icon", Place::sized({cell.y, cell.y}), "");
    // Icon and points are squares of the cell's height, and the words get what remains after them
    // and two gaps: a cell of 200 by 50 with a gap of 10 leaves 80.
    engine::GameObject* words = box(line->gameObject(), "Words", Place::sized({cell.x - 2 * cell.y - 2 * s.gap.tight, cell.y}));
    r.name = label(words, "Name", Place::fill({0, 0, 0, cell.y * 0.38f}), "", m.size.cardFont - 4, m.color.ink);
    r.hint = label(words, "Hint", Place::fill({0, cell.y * 0.6f, 0, 0}), "", m.size.cardFont - 12, m.color.hint);
    for (engine::Text* t : {r.name.get(), r.hint.get()}) {
      // Both labels share one box of the cell's height, so a wrapped second line would run into
      // the other label.
      t->alignment = engine::Text::Align::Left;
      t->wrap = false;
    }
    r.points = label(line->gameObject(), "Points", Place::sized({cell.y, cell.y}), "0", m.size.cardFont, m.color.ink);
    h.rows.push_back(r);
  }

  // The opponent's plan: its categories on one line, what she wears and her total on the next.
  engine::LayoutGroup* plan = row(body->gameObject(), "RivalPlan", Place::sized({width, m.size.cardPlanLine}), {.spacing = s.gap.normal});
  h.aiTitle = label(plan->gameObject(), "Title", Place::sized({m.size.cardPlanTitle, m.size.cardPlanLine}), "Rival's plan",
                    s.font.caption, m.color.ink);
  h.aiTitle->alignment = engine::Text::Align::Left;
  h.aiCategories = label(plan->gameObject(), "Categories", Place::sized({width - m.size.cardPlanTitle - s.gap.normal, m.size.cardPlanLine}), "",
                         m.size.cardFont - 14, m.color.soft);
  h.aiCategories->alignment = engine::Text::Align::Left;
  h.aiCategories->wrap = false;
  // The pieces flow from the left; the total keeps the right end whatever the plan draws.
  engine::GameObject* rival = box(body->gameObject(), "Rival", Place::sized({width, m.size.cardIcon.y}));
  engine::LayoutGroup* pieces = row(rival, "Pieces", Place::fill(), {.spacing = s.gap.tight});
  // The images are a fixed pool made once; ScoreCard::Refresh gives sprites to as many as the
  // outfit needs and deactivates the others.
  for (int i = 0; i < kMostDraws; ++i)
    h.aiIcons.push_back(picture(pieces->gameObject(), "Piece" + std::to_string(i), Place::sized(m.size.cardIcon), ""));
  h.aiTotal = label(rival, "AITotal", Place::at(kRight, {m.size.cardTotal, m.size.cardIcon.y}), "0", s.font.counter, m.color.ink);
  h.aiTotal->alignment = engine::Text::Align::Right;
  return h;
}

}  // namespace velmora
