#include "match/GameplayPanel.h"

#include "match/MatchStyle.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;
namespace st = matchstyle;

GameplayPanel GameplayPanel::build(engine::GameObject* parent) {
  GameplayPanel p;
  p.panel = fill(parent, "gamePlayPanel");
  // The wardrobe's panel file builds the item list, the tabs and both halves under this object.
  p.wardrobeMount = fill(p.panel, "WardrobeMount");
  p.wardrobeMount->SetActive(false);

  p.generalButtons = fill(p.panel, "GeneralButtons");
  GameObject* bar = node(p.generalButtons, "TopBar", kTop, {0, 30}, {1040, 140});
  image(bar, "Plate", "ui/top_bar", kCenter, {0, 0}, {1040, 140}, false);
  p.pauseButton = button(bar, "PauseButton", "ui/btn_round_pink", {0, 0.5f}, {20, 0}, {110, 110},
                         "GameController.GamePaused");
  image(p.pauseButton->gameObject(), "Icon", "ui/icon_pause", kCenter, {0, 0}, {62, 62});
  GameObject* coins = node(bar, "Coins", {0, 0.5f}, {150, 0}, {300, 100});
  image(coins, "Icon", "ui/icon_coin", {0, 0.5f}, {0, 0}, {84, 84});
  p.coinsText = text(coins, "coinsText", "0", {0, 0.5f}, {96, 0}, {200, 80}, st::kHeadingSize);
  p.coinsText->alignment = engine::Text::Align::Left;
  GameObject* rival = node(bar, "Rival", {1, 0.5f}, {-20, 0}, {420, 120});
  p.aiAvatar = image(rival, "AIAvatar", "avatars/izebel", {1, 0.5f}, {0, 0}, {116, 116});
  text(rival, "Versus", "VS", {0, 0.5f}, {0, -22}, {260, 56}, st::kSmallSize, st::kGold)->alignment =
      engine::Text::Align::Right;
  p.aiName = text(rival, "AIName", "Rival", {0, 0.5f}, {0, 24}, {270, 64}, st::kBodySize);
  p.aiName->alignment = engine::Text::Align::Right;

  p.previewButton = button(p.generalButtons, "PreviewButton", "ui/btn_round_pink", kTopRight, {-40, 200}, {150, 150},
                           "GameController.ShowPreviewPanel");
  image(p.previewButton->gameObject(), "Icon", "ui/icon_preview", kCenter, {0, -4}, {86, 86});
  text(p.previewButton->gameObject(), "Label", "Preview", kBottom, {0, 46}, {220, 50}, st::kSmallSize);
  p.generalButtons->SetActive(false);
  return p;
}

}  // namespace velmora
