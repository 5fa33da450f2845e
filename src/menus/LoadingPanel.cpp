/*
 * Builds the versus screen as one tree and returns handles to the parts that change from match to
 * match. The art and the loading line hang directly on the container, while both contestants sit
 * on a stage that carries the animator. Names and avatars are placeholders until the handles are
 * used to replace them.
 */
#include "menus/LoadingPanel.h"

#include "menus/MenuStyle.h"
#include "profile/PlayerAvatar.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {
// Where the versus art's two frames are, from the screen's centre: the player's above its
// badge, the rival's below.
constexpr Vec2 kFrame{620, 700};
// Offsets grow downward: the player's avatar centre lands at -390 - 140 = -530, above the screen's
// centre, and the rival's at 490 - 80 = 410, below it.
constexpr float kPlayerFrameY = -390, kRivalFrameY = 490;
}  // namespace

LoadingPanel LoadingPanel::build() {
  const Style& s = style();
  LoadingPanel p;
  p.root = screen("LoadingPanel", MenuStyle::kLoadingOrder);
  p.container = box(p.root, "Container", Place::fill());
  // The backdrop catches presses, so none reach a menu beneath while the panel is up.
  backdrop(p.container, "Background", "scenes/versus_panel")->raycastTarget = true;
  GameObject* stage = box(p.container, "Stage", Place::fill());
  p.animator = stage->AddComponent<engine::Animator>();
  p.animator->controller = "menus/VSPanel";
  // Stays off until the panel is shown; activating the container alone does not start the
  // animation.
  p.animator->setEnabled(false);

  GameObject* player = box(stage, "Player", Place::at(kCenter, kFrame, {0, kPlayerFrameY}));
  PlayerAvatar::attach(picture(player, "Avatar", Place::at(kCenter, {380, 380}, {0, -140}), "avatars/player"));
  p.playerName = label(player, "Name", Place::at(kCenter, {420, 80}, {0, 142}), "User123", s.font.body, s.color.ink);

  GameObject* opponent = box(stage, "Opponent", Place::at(kCenter, kFrame, {0, kRivalFrameY}));
  p.opponentImage = picture(opponent, "Avatar", Place::at(kCenter, {360, 360}, {0, -80}), "avatars/izebel");
  p.opponentName = label(opponent, "Name", Place::at(kCenter, {420, 90}, {0, 140}), "Izebel", s.font.title, s.color.ink);
  // Outside the stage, so the versus animation leaves this line alone.
  label(p.container, "Loading", Place::at(kBottom, {420, 70}, {0, -168}), "Getting ready...", s.font.small,
        s.color.ink);
  p.container->SetActive(false);
  return p;
}

}  // namespace velmora
