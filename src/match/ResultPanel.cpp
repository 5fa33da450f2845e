/*
 * Builds the win or the lose result from kit pieces and returns weak handles to the parts that
 * change later. One call makes one variant: `won` picks its names, texts, confetti counts and the
 * side the confetti starts on. The veil and the panel hang under different parents, and both are
 * switched off before the handles go back. When the panel's root is enabled later, the
 * ResultCelebration added here works from the references stored on it during the build.
 */
#include "match/ResultPanel.h"

#include "engine/anim/Animator.h"
#include "engine/fx/SparkleEmitter.h"
#include "engine/ui/Image.h"
#include "match/MatchStyle.h"
#include "match/ResultCelebration.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {

engine::SparkleEmitter* confettiBurst(engine::GameObject* parent, const std::string& name, const std::string& sprite, int count,
                                      float size) {
  // The emitter gets a box of its own that fills the parent, so both bursts follow the confetti
  // area when ResultCelebration moves it over the winner.
  auto* fx = box(parent, name, Place::fill())->AddComponent<engine::SparkleEmitter>();
  fx->sprite = sprite;
  fx->count = count;
  fx->duration = 1.6f;
  fx->lifetimeMin = 0.9f;
  fx->lifetimeMax = 1.6f;
  fx->size = size;
  fx->loop = true;
  return fx;
}

}  // namespace

ResultHandles buildResultPanel(engine::GameObject* veils, engine::GameObject* screen, bool won) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  const std::string prefix = won ? "Win" : "Lose";
  ResultHandles h;

  // The veil only blocks presses: the models stay in full colour behind the result.
  engine::GameObject* veil = box(veils, prefix + "PanelBG", Place::fill());
  auto* shade = veil->AddComponent<engine::Image>();
  shade->color.a = 0;
  h.background = veil;
  h.backgroundGroup = veil->AddComponent<engine::CanvasGroup>();

  // The panel spans the screen below its entrance point; its card takes the score card's place at
  // the foot, a little taller, so the models above it stay in view.
  const engine::Vec2 cardSize = m.size.resultCard;
  const engine::Vec2 buttonSize = m.size.resultButton;
  const float lineWidth = cardSize.x - 2 * s.gap.panelInset;
  // The height is what a 1920-high screen leaves below the entrance point: a point at 900 would
  // give 1020. ResultCelebration subtracts the same resultCard, and 540 as half of this width, to
  // turn the face's screen position into one inside the panel, so these numbers have to change
  // together.
  const engine::Vec2 area{1080, 1920 - m.place.resultCard};
  engine::GameObject* root = box(screen, prefix + "Panel", Place::at(kTop, area, {0, m.place.resultCard}));
  root->AddComponent<engine::CanvasGroup>();
  root->AddComponent<engine::Animator>()->controller = "match/ResultPanel";
  h.root = root;

  // Confetti over the winner (the player on a win, the rival on a loss), placed when it shows.
  engine::GameObject* confetti = box(root, "Confetti", Place::at(kTop, m.size.confetti, {won ? -250.0f : 250.0f, 200}));
  // A win gets 16 stars and 22 sparkles, a loss 8 and 10, so the rival's win is celebrated with
  // about half as much.
  confettiBurst(confetti, "Stars", "ui/star_full", won ? 16 : 8, 58);
  confettiBurst(confetti, "Sparkles", "fx/sparkle", won ? 22 : 10, 76);
  // A crown on her head: the confetti area's top is the top of her figure's frame.
  engine::Image* crown = picture(confetti, "Crown", Place::at(kTop, m.size.crown, {0, m.place.crownDrop}), "ui/winner_crown");
  crown->raycastTarget = false;
  crown->gameObject()->transform().localRotation = won ? -8.0f : 8.0f;

  // Positions grow downwards, so with a positive scoreCard the negative offset lifts the dock off
  // the panel's bottom edge.
  engine::GameObject* dock = box(root, "Dock", Place::at(kBottom, cardSize, {0, -m.place.scoreCard}));
  PanelHandles card = panel(dock, "Card", {.title = won ? "You win!" : "So close!", .size = cardSize, .sprite = s.sprite.panel,
                                           .closable = false, .modal = false});
  h.title = card.title;
  // Dark on the ribbon: white on its pink is too faint to read.
  h.title->color = m.color.ink;
  engine::LayoutGroup* body = bodyColumn(card, "Lines", s.gap.normal);
  label(body->gameObject(), "Subtitle", Place::sized({lineWidth, 60}),
        won ? "Your look won the judges over" : "The judges preferred the other look", s.font.body, m.color.ink);
  // Left empty because ResultCelebration::OnEnable writes both scores whenever the panel shows.
  engine::Text* totals = label(body->gameObject(), "Totals", Place::sized({lineWidth, 64}), "", s.font.lead, m.color.ink);
  totals->bold = true;

  // The fixed widths below add up to 96 + 230 + 190 + 200 = 716, and the badge and four gaps come
  // on top; widening one of them has to leave the sum within lineWidth.
  engine::LayoutGroup* reward = row(body->gameObject(), "Reward", Place::sized({lineWidth, 110}),
                                    {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  picture(reward->gameObject(), "Coin", Place::sized({96, 96}), s.sprite.coin);
  h.rewardText = label(reward->gameObject(), "RewardText", Place::sized({230, 110}), won ? "+100" : "+25", 80, m.color.ink);
  h.rewardText->alignment = engine::Text::Align::Left;
  label(reward->gameObject(), "Label", Place::sized({190, 110}), "Balance", s.font.body, m.color.soft)->alignment =
      engine::Text::Align::Right;
  picture(reward->gameObject(), "Icon", Place::sized(s.size.badge), "ui/icon_coin");
  h.coinsText = label(reward->gameObject(), won ? "wincoinsText" : "losecoinsText", Place::sized({200, 110}), "0", s.font.counter,
                      m.color.ink);
  h.coinsText->alignment = engine::Text::Align::Left;

  engine::LayoutGroup* buttons = row(body->gameObject(), "Buttons", Place::sized({lineWidth, buttonSize.y}),
                                     {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  // The empty braces leave the button without an action, unlike Save photo below, which is wired
  // here.
  ButtonHandles home = labelButton(buttons->gameObject(), won ? "homeBtnWinPanel" : "homeBtnLosePanel", Place::sized(buttonSize), "Home", {},
                                   s.sprite.buttonPurple);
  home.label->gameObject()->name = won ? "homeBtnWinText" : "homeBtnLoseText";
  h.homeButton = home.button;
  h.homeText = home.label;
  h.photoButton =
      labelButton(buttons->gameObject(), "SavePhotoBtn", Place::sized(buttonSize), "Save photo", {"ResultPhoto.save"}, s.sprite.buttonPurple)
          .button;

  // It has to sit on the root, since enabling that object is what runs its OnEnable; the fields
  // below must be set before then.
  auto* celebration = root->AddComponent<ResultCelebration>();
  celebration->won = won;
  celebration->confetti = confetti;
  celebration->card = card.root;
  celebration->totals = totals;
  // Neither object is a parent of the other here, so showing the result means activating both.
  veil->SetActive(false);
  root->SetActive(false);
  return h;
}

}  // namespace velmora
