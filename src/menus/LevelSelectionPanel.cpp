#include "menus/LevelSelectionPanel.h"

#include <algorithm>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "menus/cardsShuffling.h"
#include "profile/PlayerAvatar.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {
// The cards' grid while they shuffle: five columns, two rows, around the area's centre.
constexpr int kColumns = 5;
constexpr Vec2 kCell{180, 300};
// The card art is 400 x 560; a shuffling card keeps that shape so its name sits on the art's strip.
constexpr Vec2 kShuffleCardSize{-70, 238};
// The label strip's width on a shuffling card (the smallest the card is drawn), in reference
// pixels, and the share of a font size one bold letter takes, generously.
constexpr float kCardStripWidth = 120;
constexpr float kLetterWidth = 0.6f;

// The largest size up to the art's own (17) at which a theme's name fits on the card's strip.
int cardNameFont(const std::string& name) {
  const size_t letters = std::max<size_t>(name.size(), 1);
  return std::clamp(static_cast<int>(kCardStripWidth / (kLetterWidth * static_cast<float>(letters))), 10, 17);
}
}  // namespace

LevelSelectionPanel LevelSelectionPanel::build(const std::vector<std::string>& cardSprites,
                                               const std::vector<std::string>& cardNames) {
  const Style& s = style();
  auto [w, p] = MenuWindow::open<LevelSelectionPanel>("LevelSelectionPanel", "Your match", {1020, 1520});
  // The entry animation is the level panel's own (enabled by its entry routine).
  w.entry->controller = "menus/LevelSelection";
  w.entry->setEnabled(false);
  p.panelAnimator = w.entry;

  engine::LayoutGroup* nameRow = row(w.row("PlayerRow", 90), "Player", Place::fill(),
                                     {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  PlayerAvatar::attach(picture(nameRow->gameObject(), "PlayerIcon", Place::sized({86, 86}), "avatars/player"));
  p.username = label(nameRow->gameObject(), "PlayerName", Place::sized({420, 80}), "User123", s.font.body, s.color.ink);
  p.username->alignment = engine::Text::Align::Left;

  GameObject* viewport = w.row("Viewport", 900);
  viewport->AddComponent<engine::RectMask>();
  p.scrollContent = box(viewport, "Content", Place::at(kTop, {w.bodyWidth, 1200}));

  // A gap above the cards keeps the drawn card in view once the content has slid up.
  const float width = w.bodyWidth;
  GameObject* cardsArea = box(p.scrollContent, "Cards", Place::at(kTop, {width, 640}, {0, 140}));
  p.cardsAnimator = cardsArea->AddComponent<engine::Animator>();
  p.cardsAnimator->controller = "menus/CardShuffle";
  p.cardsAnimator->setEnabled(false);
  const int rows = (static_cast<int>(cardSprites.size()) + kColumns - 1) / kColumns;
  for (size_t i = 0; i < cardSprites.size(); ++i) {
    // Cards span a fixed share of the area's width (their anchors), so a size delta of zero
    // width is the full card once the shuffle settles on one.
    GameObject* card = GameObject::Create("Card" + std::to_string(i), cardsArea);
    card->transform().anchorMin = {0.37f, 0.5f};
    card->transform().anchorMax = {0.63f, 0.5f};
    card->transform().sizeDelta = kShuffleCardSize;
    const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    card->transform().anchoredPosition = {(col - (kColumns - 1) / 2.0f) * kCell.x, (row - (rows - 1) / 2.0f) * kCell.y};
    auto* img = card->AddComponent<engine::Image>();
    img->sprite = cardSprites[i];
    img->preserveAspect = true;
    img->raycastTarget = false;
    // The theme's name on the card's label strip, which stretches with the card.
    GameObject* strip = GameObject::Create("Name", card);
    strip->transform().anchorMin = {0.13f, 0.78f};
    strip->transform().anchorMax = {0.87f, 0.88f};
    auto* name = strip->AddComponent<engine::Text>();
    name->text = i < cardNames.size() ? cardNames[i] : std::string();
    name->fontSize = cardNameFont(name->text);
    name->bold = true;
    name->wrap = false;
    name->color = s.color.ink;
    p.cards.push_back(card);
  }
  p.cover = backdrop(cardsArea, "Cover", "");
  p.cover->color = {1, 1, 1, 0};

  engine::LayoutGroup* rival =
      column(p.scrollContent, "Opponent", Place::at(kTop, {width, 354}, {0, 800}), {.spacing = s.gap.tight / 2});
  label(rival->gameObject(), "Versus", Place::sized({700, 60}), "Your rival", s.font.body, s.color.accent);
  p.avatarImage = picture(rival->gameObject(), "Avatar", Place::sized({200, 200}), "avatars/izebel");
  p.avatarName = label(rival->gameObject(), "AvatarName", Place::sized({700, 84}), "Izebel", s.font.title, s.color.ink);
  p.avatarArea = rival->gameObject();
  p.avatarArea->SetActive(false);

  p.startButton = w.buttonRow("StartRow", "StartButton", "Start match", s.sprite.buttonGreen);
  p.startButton->gameObject()->SetActive(false);

  p.shuffle = p.scrollContent->AddComponent<cardsShuffling>();
  return p;
}

}  // namespace velmora
