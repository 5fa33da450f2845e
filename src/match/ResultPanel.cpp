#include "match/ResultPanel.h"

#include "engine/ui/Image.h"
#include "match/MatchStyle.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;
namespace st = matchstyle;

ResultPanel ResultPanel::build(engine::GameObject* veilParent, engine::GameObject* parent, bool won) {
  ResultPanel p;
  const std::string prefix = won ? "Win" : "Lose";
  p.background = fill(veilParent, prefix + "PanelBG");
  auto* veil = p.background->AddComponent<engine::Image>();
  veil->color = st::kVeil;
  veil->raycastTarget = true;  // the models and the wardrobe are not pressable behind the result

  p.panel = node(parent, prefix + "Panel", kTop, {0, 170}, {900, 860});
  image(p.panel, "Card", "ui/panel", kCenter, {0, 0}, {900, 860}, false)->raycastTarget = true;
  image(p.panel, "Ribbon", "ui/panel_header", kTop, {0, -40}, {760, 180});
  p.title = text(p.panel, "Title", won ? "You win!" : "So close!", kTop, {0, 0}, {720, 120}, st::kTitleSize);
  text(p.panel, "Subtitle", won ? "Your look won the judges over" : "The judges preferred the other look", kTop,
       {0, 190}, {780, 70}, st::kBodySize, st::kInk);
  p.rewardText = text(p.panel, "Reward", won ? "+100" : "+25", kTop, {60, 330}, {300, 110}, 96, st::kInk);
  image(p.panel, "RewardCoin", "ui/coin", kTop, {-120, 330}, {110, 110});
  GameObject* balance = node(p.panel, "Balance", kTop, {0, 480}, {520, 90});
  image(balance, "Coin", "ui/icon_coin", {0, 0.5f}, {40, 0}, {70, 70});
  text(balance, "Label", "Coins", {0, 0.5f}, {190, 0}, {220, 70}, st::kBodySize, st::kInk)->alignment =
      engine::Text::Align::Left;
  p.coinsText = text(balance, won ? "wincoinsText" : "losecoinsText", "0", {1, 0.5f}, {-90, 0}, {200, 80},
                     st::kHeadingSize, st::kInk);
  p.homeButton = button(p.panel, won ? "homeBtnWinPanel" : "homeBtnLosePanel", won ? "ui/btn_pill_green" : "ui/btn_pill_pink",
                        kBottom, {0, -90}, {520, 170});
  p.homeText = text(p.homeButton->gameObject(), won ? "homeBtnWinText" : "homeBtnLoseText", "Home", kCenter, {0, -6},
                    {440, 110}, st::kHeadingSize);
  p.background->SetActive(false);
  p.panel->SetActive(false);
  return p;
}

}  // namespace velmora
