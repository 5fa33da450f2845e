#include "menus/LoadingPanel.h"

#include "engine/ui/Canvas.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

LoadingPanel LoadingPanel::build() {
  LoadingPanel p;
  p.root = canvas("LoadingPanel", MenuStyle::kLoadingOrder);
  p.container = fill(p.root, "Container");
  // The full-screen background takes the taps, so none reach whatever lies beneath.
  fullImage(p.container, "Background", "scenes/versus_panel")->raycastTarget = true;
  GameObject* stage = fill(p.container, "Stage");
  p.animator = stage->AddComponent<engine::Animator>();
  p.animator->controller = "menus/VSPanel";
  // Off until display enables it and starts the clip.
  p.animator->setEnabled(false);

  // Placed on the versus art: the player's frame above its badge, the rival's below.
  GameObject* player = node(stage, "Player", kCenter, {0, -390}, {620, 700});
  image(player, "Avatar", "avatars/player", kCenter, {0, -140}, {380, 380});
  p.playerName = MenuWindow::label(player, "Name", "User123", kCenter, {0, 142}, {420, 80}, MenuStyle::kBodyFont,
                                   MenuStyle::kInk);

  GameObject* opponent = node(stage, "Opponent", kCenter, {0, 490}, {620, 700});
  p.opponentImage = image(opponent, "Avatar", "avatars/izebel", kCenter, {0, -80}, {360, 360});
  p.opponentName = MenuWindow::label(opponent, "Name", "Izebel", kCenter, {0, 140}, {420, 90}, MenuStyle::kTitleFont,
                                     MenuStyle::kLight);
  MenuWindow::label(p.container, "Loading", "Getting ready...", kBottom, {0, -168}, {420, 70}, MenuStyle::kSmallFont,
                    MenuStyle::kInk);
  // The container is what display and hide switch; the root canvas stays active.
  p.container->SetActive(false);
  return p;
}

}  // namespace velmora
