/*
 * Lays out the lookbook window and, separately, the cells that fill its grid. The window must be
 * built first, because each cell is added to the grid content held in its handles. Cells and
 * window come back with some parts hidden, and the caller switches these on through the returned
 * handles.
 */
#include "menus/LookbookPanel.h"

#include "engine/ui/Image.h"
#include "menus/MenuStyle.h"
#include "menus/MenuText.h"
#include "menus/MenuWindow.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;
using engine::GameObject;

namespace {
// The grid's measures: three looks a row, each a 9:16 picture over three caption lines.
constexpr engine::Vec2 kWindow{1000, 1640};
constexpr int kColumns = 3;
constexpr engine::Vec2 kCell{280, 640};
constexpr engine::Vec2 kPicture{236, 420};
constexpr float kCaptionLine = 44;
constexpr float kGridHeight = 1330;
}  // namespace

// Matches the mount each cell gets, so a picture made at this size fills it without scaling.
engine::Vec2 LookbookPanel::pictureSize() { return kPicture; }

LookbookPanel LookbookPanel::build() {
  const Style& s = style();
  auto [w, p] = MenuWindow::open<LookbookPanel>("LookbookPanel", "Lookbook", kWindow, MenuStyle::kPanelOrder + 1);
  p.count = w.textRow("Count", 50, "", s.font.caption);

  GameObject* area = w.row("Looks", kGridHeight);
  p.grid = scrollList(area, "Grid", Place::fill(),
                      {.flow = {.spacing = s.gap.tight, .padding = Padding::all(s.gap.tight), .fit = true},
                       .columns = kColumns,
                       .cell = kCell});
  // An empty book says what fills it rather than showing an empty frame.
  GameObject* emptyBox = box(area, "Empty", Place::fill());
  engine::LayoutGroup* words = column(emptyBox, "Words", Place::fill(), {.spacing = s.gap.normal,
                                                                     .main = engine::LayoutGroup::Align::Center});
  picture(words->gameObject(), "Picture", Place::sized(s.size.itemSlot), "ui/tab_dressup");
  label(words->gameObject(), "Title", Place::sized({w.bodyWidth, 80}), "No looks yet", s.font.title,
        s.color.ink);
  label(words->gameObject(), "Hint", Place::sized({w.bodyWidth - 80, 160}),
        "Play a match: every look you submit is kept here, the newest first.", s.font.body, s.color.ink);
  // The message covers the same area as the grid, so it should be active only while there are no
  // cells.
  emptyBox->SetActive(false);
  p.empty = emptyBox;
  return p;
}

// Cells follow the order of the calls, not the index, and the panel keeps no record of them: the
// caller has to hold the returned handles to fill or reveal a cell later.
LookbookThumb LookbookPanel::addThumb(int index, const LookRecord& look) const {
  const Style& s = style();
  LookbookThumb t;
  GameObject* cell = box(grid.content.get(), "Look" + std::to_string(index), Place::sized(kCell));
  t.root = cell;
  auto* bg = cell->AddComponent<engine::Image>();
  bg->sprite = s.sprite.itemSlot;
  bg->preserveAspect = false;
  auto* b = cell->AddComponent<engine::Button>();
  b->targetGraphic = bg;
  // The index travels with the press, so it must still point at the same look when the cell is
  // tapped; index 4 names the cell "Look4" and sends 4.
  b->onClick.add("Lookbook.show", {engine::Value(index)});
  t.button = b;

  // The picture and its three lines stand in the middle of the slot, clear of its rim.
  engine::LayoutGroup* lines = column(cell, "Lines", Place::fill(Padding::symmetric(0, s.gap.normal)),
                                      {.spacing = 4, .main = engine::LayoutGroup::Align::Center});
  t.contents = lines->gameObject();
  t.pictureMount = box(lines->gameObject(), "Picture", Place::sized(kPicture));
  const engine::Vec2 line{kCell.x - 24, kCaptionLine};
  t.title = label(lines->gameObject(), "Level", Place::sized(line), MenuText::display(look.levelName, 24),
                  s.font.caption, s.color.ink);
  t.date = label(lines->gameObject(), "Date", Place::sized({line.x, kCaptionLine - 8}), look.date,
                 s.font.caption - 8, s.color.ink);
  // The word comes from the stored flag, not from comparing the scores; a won look with 87 against
  // 80 reads "Won 87 - 80".
  t.result = label(lines->gameObject(), "Result", Place::sized(line),
                   std::string(look.won ? "Won " : "Lost ") + std::to_string(look.playerScore) + " - " +
                       std::to_string(look.opponentScore),
                   s.font.caption, s.color.accent);
  // Each caption has the height of a single line, so a wrapped one would run into its neighbour.
  for (engine::Text* x : {t.title.get(), t.date.get(), t.result.get()}) x->wrap = false;
  // Hides picture and captions together, while the slot and its button stay active and keep the
  // cell's place in the grid.
  lines->gameObject()->SetActive(false);

  // Shown by the controller when the look wears an item its level no longer has.
  GameObject* badge = box(cell, "Badge", Place::at(kTopRight, s.size.badge, {-s.gap.tight, s.gap.tight}));
  badge->AddComponent<engine::Image>()->sprite = s.sprite.roundPink;
  // Lets a tap on the badge reach the cell's button beneath it.
  badge->GetComponent<engine::Image>()->raycastTarget = false;
  label(badge, "Mark", Place::fill(), "!", s.font.badge, engine::Color::white());
  // A child of the cell rather than of the lines, so it is switched independently of them.
  badge->SetActive(false);
  t.badge = badge;
  return t;
}

}  // namespace velmora
