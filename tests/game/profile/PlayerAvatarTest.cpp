/*
 * Checks the portrait lookup by itself and then a picture that PlayerAvatar::attach ties to the
 * stored model number. The second test builds the picture while the scene is being built, then
 * changes the setting and lets one frame pass before it reads the sprite again.
 */
#include "profile/PlayerAvatar.h"

#include "engine/ui/Image.h"
#include "game/support/GameFixture.h"

using velmora::PlayerAvatar;

namespace {

TEST(PlayerAvatarPortrait, EachBaseModelHasHerOwnAndAnyOtherValueTheNeutralPicture) {
  const std::pair<int, const char*> cases[] = {
      {0, "avatars/model0"}, {3, "avatars/model3"}, {4, "avatars/player"}, {-1, "avatars/player"}, {1 << 30, "avatars/player"}};
  for (const auto& [model, sprite] : cases) EXPECT_EQ(PlayerAvatar::portraitOf(model), sprite) << "model " << model;
}

class PlayerAvatarTest : public GameFixture {};

TEST_F(PlayerAvatarTest, ThePictureFollowsTheChosenModelFromItsBuildOn) {
  settings.SetInt("selectedModel", 2);
  engine::Image* picture = nullptr;
  load("Menu", [&] {
    picture = engine::GameObject::Create("Avatar")->AddComponent<engine::Image>();
    picture->sprite = "avatars/player";
    PlayerAvatar::attach(picture);
    // Set as it is built, before any frame: a screen's pictures are asked for ahead of it.
    EXPECT_EQ(picture->sprite, "avatars/model2");
  });
  frames(1);
  EXPECT_EQ(picture->sprite, "avatars/model2");
  // Nothing here tells the picture about the change, so it has to pick the new number up by itself
  // within one frame.
  settings.SetInt("selectedModel", 3);
  frames(1);
  EXPECT_EQ(picture->sprite, "avatars/model3") << "a choice made while the picture is in view shows at once";
  settings.SetInt("selectedModel", 9);
  frames(1);
  EXPECT_EQ(picture->sprite, "avatars/player") << "a stored value with no model shows the neutral picture";
}

}  // namespace
