/*
 * Builds the dressing screen's object tree in code and returns handles to the parts that others
 * fill in or switch. Under one root sit an empty wardrobe mount and a group of general controls: a
 * top bar with pause, coins and rival, plus the preview button. Both groups are returned inactive,
 * so whoever holds the handles must activate them.
 */
#include "match/GameplayPanel.h"

#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

GameplayHandles buildGameplayPanel(engine::GameObject* screen) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  GameplayHandles h;
  engine::GameObject* root = box(screen, "gamePlayPanel", Place::fill());
  h.root = root;
  h.wardrobeMount = box(root, "WardrobeMount", Place::fill());
  h.wardrobeMount->SetActive(false);

  engine::GameObject* general = box(root, "GeneralButtons", Place::fill());
  h.generalButtons = general;
  engine::GameObject* bar = box(general, "TopBar", Place::at(kTop, s.size.topBar, {0, m.place.topBar}));
  bar->AddComponent<engine::Image>()->sprite = s.sprite.topBar;
  engine::LayoutGroup* left = row(bar, "Left", Place::fill({s.gap.normal, 0, 0, 0}), {.spacing = s.gap.loose});
  // The action string names a GameController method, so renaming GamePaused means changing it here
  // too; the preview button is tied to ShowPreviewPanel the same way.
  h.pauseButton = iconButton(left->gameObject(), "PauseButton", Place::sized(s.size.closeButton), "ui/icon_pause",
                             {"GameController.GamePaused"})
                      .button;
  h.coinsText = coinCounter(left->gameObject(), "Coins", Place::sized(s.size.counter)).amount;
  // Replaces the name "Coins" asked for above on the amount text's object.
  h.coinsText->gameObject()->name = "coinsText";

  // The opponent the shuffle drew, named beside her avatar at the bar's right end.
  engine::LayoutGroup* rival = row(bar, "Rival", Place::fill({0, 0, s.gap.normal, 0}),
                                   {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::End});
  // As tall as the bar, so centring places the two lines around its middle.
  engine::LayoutGroup* names = column(rival->gameObject(), "Names", Place::sized({m.size.rivalName.x, s.size.topBar.y}),
                                      {.main = engine::LayoutGroup::Align::Center, .cross = engine::LayoutGroup::Align::End});
  label(names->gameObject(), "Versus", Place::sized(m.size.rivalTag), "VS", s.font.caption, s.color.label)->alignment =
      engine::Text::Align::Right;
  // "Rival" and the avatar below are starting values; both handles are returned so the drawn
  // opponent can replace them, while "VS" stays fixed.
  h.aiName = label(names->gameObject(), "AIName", Place::sized(m.size.rivalName), "Rival", s.font.body);
  h.aiName->alignment = engine::Text::Align::Right;
  h.aiAvatar = picture(rival->gameObject(), "AIAvatar", Place::sized(s.size.closeButton), "avatars/izebel");

  ButtonHandles preview = iconButton(general, "PreviewButton", Place::at(kTopRight, s.size.iconButton, m.place.previewButton),
                                     "ui/icon_preview", {"GameController.ShowPreviewPanel"});
  h.previewButton = preview.button;
  // The caption sits on a dark plate, so it reads over any sky, and is kept inside the screen.
  engine::GameObject* plate = box(preview.button->gameObject(), "Caption", m.size.buttonCaption);
  auto* plateImage = plate->AddComponent<engine::Image>();
  plateImage->color = s.color.shade;
  // The plate lies over the button, so it must not catch taps itself.
  plateImage->raycastTarget = false;
  label(plate, "Label", Place::fill(), "Preview", s.font.caption);
  general->SetActive(false);
  return h;
}

}  // namespace velmora
