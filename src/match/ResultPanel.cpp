/*
 * Builds either the win or the lose result from one layout, with won choosing the texts, sprites
 * and object names. The result is two separate trees: a veil under veils and the card's root under
 * screen. Both are returned inactive, so showing a result means activating both.
 */
#include "match/ResultPanel.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

ResultHandles buildResultPanel(engine::GameObject* veils, engine::GameObject* screen, bool won) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  // The prefix keeps the two results apart in the scene: won gives WinPanelBG and WinPanel, lost
  // gives LosePanelBG and LosePanel.
  const std::string prefix = won ? "Win" : "Lose";
  ResultHandles h;

  engine::GameObject* veil = box(veils, prefix + "PanelBG", Place::fill());
  auto* shade = veil->AddComponent<engine::Image>();
  shade->color = m.color.veil;  // swallows presses: nothing behind the result is pressable
  h.background = veil;
  h.backgroundGroup = veil->AddComponent<engine::CanvasGroup>();

  engine::GameObject* root = box(screen, prefix + "Panel", Place::at(kTop, m.size.resultCard, {0, m.place.resultCard}));
  // The group and the animator sit on root and not on the card, so they cover the photo button as
  // well, which is a sibling of the card.
  root->AddComponent<engine::CanvasGroup>();
  root->AddComponent<engine::Animator>()->controller = "match/ResultPanel";
  h.root = root;
  // The panel is not modal because the veil already covers what lies behind. It has no close
  // button either, so Home is the way out that this layout offers.
  PanelHandles card = panel(root, "Card", {.title = won ? "You win!" : "So close!", .size = m.size.resultCard, .sprite = s.sprite.panel,
                                           .closable = false, .modal = false});
  h.title = card.title;
  engine::LayoutGroup* body = column(card.body.get(), "Lines", Place::fill(),
                                     {.spacing = s.gap.loose, .main = engine::LayoutGroup::Align::Center});
  label(body->gameObject(), "Subtitle", Place::sized(m.size.textLine),
        won ? "Your look won the judges over" : "The judges preferred the other look", s.font.body, m.color.ink);
  engine::LayoutGroup* reward = row(body->gameObject(), "Reward", Place::sized(m.size.rewardLine),
                                    {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  picture(reward->gameObject(), "Coin", Place::sized(m.size.rewardCoin), s.sprite.coin);
  h.rewardText = label(reward->gameObject(), "RewardText", Place::sized({m.size.figure.x, m.size.rewardLine.y}),
                       won ? "+100" : "+25", m.size.rewardFont, m.color.ink);
  engine::LayoutGroup* balance = row(body->gameObject(), "Balance", Place::sized(m.size.balanceLine),
                                     {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  // Right alignment here and left alignment on the amount make both texts meet at the coin icon
  // between them, however long the number grows.
  label(balance->gameObject(), "Label", Place::sized({m.size.figure.x, m.size.balanceLine.y}), "Balance", s.font.body, m.color.soft)
      ->alignment = engine::Text::Align::Right;
  picture(balance->gameObject(), "Icon", Place::sized(s.size.badge), "ui/icon_coin");
  h.coinsText = label(balance->gameObject(), won ? "wincoinsText" : "losecoinsText",
                      Place::sized({m.size.figure.x, m.size.balanceLine.y}), "0", s.font.counter, m.color.ink);
  h.coinsText->alignment = engine::Text::Align::Left;
  // No operation is named for Home, unlike the photo button, so the press has to be connected
  // through the homeButton handle.
  ButtonHandles home = labelButton(body->gameObject(), won ? "homeBtnWinPanel" : "homeBtnLosePanel",
                                   Place::sized(m.size.mainButton), "Home", {}, won ? s.sprite.buttonGreen : s.sprite.buttonPink);
  home.label->gameObject()->name = won ? "homeBtnWinText" : "homeBtnLoseText";
  h.homeButton = home.button;
  h.homeText = home.label;
  // The photo button hangs from root, outside the Lines column, so the column does not place it.
  // Its offset from the bottom anchor is its own height plus the loose gap: a height of 90 and a
  // gap of 20 would give 110.
  h.photoButton = labelButton(root, "SavePhotoBtn", Place::at(kBottom, s.size.button, {0, s.size.button.y + s.gap.loose}),
                              "Save photo", {"ResultPhoto.save"}, s.sprite.buttonPurple)
                      .button;
  // The veil is not a child of root, so each needs its own switch.
  veil->SetActive(false);
  root->SetActive(false);
  return h;
}

}  // namespace velmora
