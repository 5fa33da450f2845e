/*
 * Builds the statistics window: the balance, three count rows, the milestone track with its bar,
 * and one hidden pop-up per milestone. The milestone lists are filled in the same order, so one
 * index picks a milestone's picture, background, button and pop-up alike. StatsController uses
 * that index to open the right pop-up and to change the right pictures.
 */
#include "menus/StatsPanel.h"

#include "engine/ui/LayoutGroup.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {
// A caption on the left and its count on the right, on a light card.
engine::Text* countRow(const MenuWindow& w, const std::string& name, const std::string& caption) {
  const Style& s = style();
  const float valueWidth = 240;
  GameObject* row = w.row(name, 100);
  auto* bg = row->AddComponent<engine::Image>();
  bg->sprite = s.sprite.panelSmall;
  // The card is only a backdrop, so it is kept out of pointer hits.
  bg->raycastTarget = false;
  label(row, "Caption", Place::fill({s.gap.loose, 0, valueWidth + s.gap.loose, 0}), caption, s.font.body, s.color.ink)
      ->alignment = engine::Text::Align::Left;
  // The left inset leaves the value exactly 240 units wide, ending one loose gap from the right
  // edge. The caption's right inset stops where the value starts, so the two do not overlap.
  engine::Text* value = label(row, "Value", Place::fill({w.bodyWidth - valueWidth - s.gap.loose, 0, s.gap.loose, 0}),
                              "0", s.font.title, s.color.accent);
  value->alignment = engine::Text::Align::Right;
  return value;
}
}  // namespace

StatsPanel StatsPanel::build() {
  const Style& s = style();
  auto [w, p] = MenuWindow::open<StatsPanel>("StatsPanel", "Statistics", {960, 1400});
  p.coins = w.balanceRow();
  p.played = countRow(w, "Played", "Matches played");
  p.won = countRow(w, "Won", "Matches won");
  p.lost = countRow(w, "Lost", "Matches lost");

  w.textRow("MilestonesTitle", 70, "Milestones");
  // The milestones stand above the bar at 10, 20 and 30 matches; each opens its pop-up.
  const Vec2 markSize{190, 220}, barSize{760, 50};
  engine::LayoutGroup* track =
      column(w.row("Track", 330), "Track", Place::fill(), {.spacing = s.gap.normal, .padding = {0, s.gap.tight, 0, 0}});
  // The marks' row is 20 wider than the bar, 780 in all. Three marks of 190 take 570, and the
  // remaining 210 is split into two gaps of 105, so the row is filled exactly.
  engine::LayoutGroup* marks =
      row(track->gameObject(), "Marks", Place::sized({barSize.x + 20, markSize.y}),
          {.spacing = (barSize.x + 20 - 3 * markSize.x) / 2, .main = engine::LayoutGroup::Align::Center});
  for (int m = 0; m < 3; ++m) {
    GameObject* mark = box(marks->gameObject(), "Milestone" + std::to_string(m), Place::sized(markSize));
    p.milestoneBackgrounds.push_back(
        picture(mark, "Background", Place::at(kTop, {180, 180}), s.sprite.roundWhite));
    ButtonHandles open = spriteButton(mark, "Button", Place::at(kTop, {150, 150}, {0, 15}), "rewards/milestone_locked");
    // The milestone's picture is the button's own background, so changing its sprite later changes
    // the button's face.
    p.milestones.push_back(open.background);
    p.milestoneButtons.push_back(open.button);
    label(mark, "Count", Place::at(kBottom, {markSize.x, 44}), std::to_string((m + 1) * 10), s.font.small,
          s.color.ink);
  }
  // The maximum of 30 is the last milestone. It has to move together with the labels made from (m
  // + 1) * 10 and the marks in StatsController::Start().
  p.progress = progressBar(track->gameObject(), "RewardsSlider", Place::sized(barSize), {.max = 30});

  const char* pictures[] = {"rewards/level10", "rewards/level20", "rewards/level30"};
  for (int m = 0; m < 3; ++m) {
    // Pop-ups hang on the window itself, not in a row, so they are placed from its centre and not
    // by the rows' flow.
    engine::LayoutGroup* alert =
        column(w.window, "RewardAlert" + std::to_string(m), Place::at(kCenter, {700, 600}, {0, 200}),
               {.spacing = s.gap.tight, .padding = {0, s.gap.loose, 0, s.gap.normal}});
    alert->gameObject()->AddComponent<engine::Image>()->sprite = s.sprite.panelSmall;
    picture(alert->gameObject(), "Picture", Place::sized({240, 240}), pictures[m]);
    label(alert->gameObject(), "Text", Place::sized({620, 120}),
          "Play " + std::to_string((m + 1) * 10) + " matches to claim this reward.", s.font.small, s.color.ink);
    p.alertButtons.push_back(iconButton(alert->gameObject(), "Ok", Place::sized(s.size.closeButton), s.sprite.tick).button);
    // Each pop-up starts hidden and is switched on by StatsController::showRewards(); its handle
    // is stored all the same.
    alert->gameObject()->SetActive(false);
    p.alerts.push_back(alert->gameObject());
  }
  return p;
}

}  // namespace velmora
