// The free-mode menu's front: the player's name and the column of menu buttons.
#include "freemode/MenuMainPanel.h"

#include "freemode/ProfilePicture.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

using namespace kit;

MenuMainHandles buildMenuMainPanel(engine::GameObject* canvas) {
  const Style& s = style();
  MenuMainHandles h;
  engine::GameObject* root = box(canvas, "MainMenuPanel", Place::fill());
  h.root = root;
  // The player's card along the top: the profile button and the name beside it.
  auto* card = row(root, "Profile", Place::at(kTopLeft, {s.size.panel.x, s.size.iconButton.y}, {s.gap.loose, s.gap.loose}),
                   {.spacing = s.gap.normal});
  ButtonHandles profile = iconButton(card->gameObject(), "ProfileButton", Place::sized(s.size.iconButton), "ui/icon_profile",
                                     {"MenuManager.openProfileSelectionPanel"});
  profile.button->gameObject()->AddComponent<ProfilePicture>()->picture = profile.icon.get();
  // The name sits on a dark pill: white straight on the sky could not be read.
  engine::Image* namePlate = picture(card->gameObject(), "UserNamePlate",
                                     Place::sized({s.size.panelSmall.x / 1.6f, s.size.iconButton.y - 2 * s.gap.tight}),
                                     s.sprite.barTrack);
  namePlate->preserveAspect = false;
  h.userName = label(namePlate->gameObject(), "UserName", Place::fill(Padding::symmetric(s.gap.normal, 0)), "Profile 1",
                     s.font.title);
  h.userName->alignment = engine::Text::Align::Left;
  auto* title = column(root, "Title", Place::at(kTop, {s.size.panel.x, s.size.panelSmall.y}, {0, s.size.panelSmall.y / 2}),
                       {.spacing = s.gap.tight, .main = engine::LayoutGroup::Align::Center});
  picture(title->gameObject(), "Logo", Place::sized({s.size.panelSmall.y * 0.6f, s.size.panelSmall.y * 0.6f}),
          "scenes/splash_logo");
  // Dark text on a white plate, narrower than the arch: white lettering vanished into the sky
  // and the clothes rack behind it, and ran past the arch.
  engine::GameObject* plate = box(title->gameObject(), "NamePlate", Place::sized({s.size.panelSmall.x * 0.85f, s.size.header.y * 0.8f}));
  plate->AddComponent<engine::Image>()->sprite = "ui/input_field";
  label(plate, "Name", Place::fill(), "Velmora Free Style", s.font.title, s.color.body);
  auto* buttons = column(root, "Buttons", Place::at(kBottom, {s.size.button.x, s.size.panel.y / 1.5f},
                                                    {0, -s.size.topBar.y}),
                         {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::End});
  labelButton(buttons->gameObject(), "PlayButton", Place::sized(s.size.button), "Play", {"MenuManager.Play"},
              s.sprite.buttonGreen);
  labelButton(buttons->gameObject(), "LevelsButton", Place::sized(s.size.button), "Levels",
              {"MenuManager.openChapterSelectionPanel"});
  labelButton(buttons->gameObject(), "SettingsButton", Place::sized(s.size.button), "Settings",
              {"MenuManager.showSettingsPanel"}, s.sprite.buttonPurple);
  labelButton(buttons->gameObject(), "ExitButton", Place::sized(s.size.button), "Exit", {"MenuManager.showExitPanel"},
              s.sprite.buttonPurple);
  return h;
}

}  // namespace velmora::freemode
