/*
 * Builds the statistics window: the balance, three count rows, a progress bar with three milestone
 * buttons, and one hidden pop-up per milestone. The returned handles feed StatsController::bind,
 * while the buttons reach the controller through action names. Milestones, backgrounds and alerts
 * are pushed in the same order, so index m means the same milestone in each list and in
 * showRewards.
 */
#include "menus/StatsPanel.h"

#include "engine/ui/LayoutGroup.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

namespace {
// A caption on the left and its count on the right.
engine::Text* countRow(MenuWindow& w, const std::string& name, const std::string& caption) {
  // The caption hangs from the left edge with an offset of 40 and the value from the right edge
  // with -40, which gives both sides the same margin.
  GameObject* row = w.row(name, 100);
  auto* bg = row->AddComponent<engine::Image>();
  bg->sprite = "ui/panel_small";
  bg->raycastTarget = false;
  MenuWindow::label(row, "Caption", caption, {0, 0.5f}, {40, 0}, {480, 80}, MenuStyle::kBodyFont, MenuStyle::kInk)
      ->alignment = engine::Text::Align::Left;
  // The "0" stands until StatsController::display writes the stored count.
  engine::Text* value =
      MenuWindow::label(row, "Value", "0", {1, 0.5f}, {-40, 0}, {240, 80}, MenuStyle::kTitleFont, MenuStyle::kAccent);
  value->alignment = engine::Text::Align::Right;
  return value;
}
}  // namespace

StatsPanel StatsPanel::build() {
  MenuWindow w = MenuWindow::build("StatsPanel", "Statistics", {960, 1400}, "StatsController.hide",
                                   MenuStyle::kPanelOrder);
  StatsPanel p;
  p.root = w.root;
  p.container = w.container;
  p.close = w.close;
  p.coins = MenuWindow::coinCounter(w.row("Balance", 90), "Coins", {0.5f, 0.5f}, {0, 0});
  p.played = countRow(w, "Played", "Matches played");
  p.won = countRow(w, "Won", "Matches won");
  p.lost = countRow(w, "Lost", "Matches lost");

  MenuWindow::label(w.row("MilestonesTitle", 70), "Text", "Milestones", {0.5f, 0.5f}, {0, 0}, {700, 70},
                    MenuStyle::kBodyFont, MenuStyle::kInk);
  GameObject* track = w.row("Track", 330);
  p.progress = kit::slider(track, "RewardsSlider", "ui/bar_bg", "ui/bar_fill", "", {0.5f, 0}, {0, 250}, {760, 50});
  p.progress->minValue = 0;
  // The maximum is the last milestone, so 15 matches fill half of the bar. It has to agree with
  // the marks in StatsController::Start.
  p.progress->maxValue = 30;
  // The bar only reports progress, so the player must not be able to drag it.
  p.progress->interactable = false;
  // The milestones stand above the bar at 10, 20 and 30 matches; each opens its pop-up.
  GameObject* marks = node(track, "Marks", {0.5f, 0}, {0, 0}, {780, 220});
  auto* row = marks->AddComponent<engine::LayoutGroup>();
  row->kind = engine::LayoutGroup::Kind::Horizontal;
  // Three marks of 190 and two gaps of 90 take 750; with the left padding of 15 that is 765 of the
  // 780 available. A wider gap or a fourth mark would need a wider node.
  row->spacing = 90;
  row->paddingLeft = 15;
  row->fitContent = false;
  const char* pictures[] = {"rewards/level10", "rewards/level20", "rewards/level30"};
  for (int m = 0; m < 3; ++m) {
    GameObject* mark = node(marks, "Milestone" + std::to_string(m), {0, 0}, {}, {190, 220});
    mark->transform().pivot = {0.5f, 0};
    p.milestoneBackgrounds.push_back(image(mark, "Background", "ui/btn_round_white", kTop, {0, 0}, {180, 180}));
    // The loop index travels with the action, so pressing the first milestone calls
    // showRewards(0).
    engine::Button* open = button(mark, "Button", "rewards/milestone_locked", kTop, {0, 15}, {150, 150},
                                  "StatsController.showRewards", {m});
    // The handle is the button's own image, so unlocking replaces the locked picture in place and
    // the button goes on opening its pop-up.
    p.milestones.push_back(open->gameObject()->GetComponent<engine::Image>());
    MenuWindow::label(mark, "Count", std::to_string((m + 1) * 10), kBottom, {0, 0}, {190, 44}, MenuStyle::kSmallFont,
                      MenuStyle::kInk);
  }
  for (int m = 0; m < 3; ++m) {
    GameObject* alert = node(w.window, "RewardAlert" + std::to_string(m), kCenter, {0, 200}, {700, 600});
    auto* bg = alert->AddComponent<engine::Image>();
    bg->sprite = "ui/panel_small";
    image(alert, "Picture", pictures[m], kTop, {0, 40}, {240, 240});
    MenuWindow::label(alert, "Text", "Play " + std::to_string((m + 1) * 10) + " matches to claim this reward.", kTop,
                      {0, 290}, {620, 120}, MenuStyle::kSmallFont, MenuStyle::kInk);
    engine::Button* ok =
        button(alert, "Ok", "ui/btn_round_pink", kBottom, {0, -30}, {130, 130}, "StatsController.HideRewardsAlerts");
    image(ok->gameObject(), "Icon", "ui/check", kCenter, {0, 0}, {70, 70});
    // Each pop-up starts hidden. showRewards switches one on, and its Ok button closes them all
    // through HideRewardsAlerts.
    alert->SetActive(false);
    p.alerts.push_back(alert);
  }
  return p;
}

}  // namespace velmora
