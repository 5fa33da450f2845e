/*
 * Builds the main menu's hub screen and returns the handles to its buttons, pop-ups and first-time
 * panel. The title, play button, model button and a grid of icon buttons are stacked in one
 * column; the grid is driven by a table, so a new entry needs only a row there and a matching
 * handle in HubPanel. Nothing is wired to an action here: callers attach the clicks through the
 * handles. The pop-ups and the first-time panel are left hidden for others to show.
 */
#include "menus/HubPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "menus/MenuStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {

struct HubButton {
  const char* name;
  const char* label;
  const char* icon;
  // Points to the HubPanel member that receives the finished button, which lets one loop fill
  // differently named handles.
  engine::Weak<engine::Button> HubPanel::*handle;
};

// A round icon button with its caption below, in a grid cell.
engine::Button* hubButton(GameObject* grid, const HubButton& b) {
  const Style& s = style();
  // The cell is the grid's child, so the layout moves the button and its caption together. For
  // "ShopButton" it is named "ShopButtonCell".
  GameObject* cell = GameObject::Create(std::string(b.name) + "Cell", grid);
  cell->transform().pivot = {0.5f, 0.5f};
  engine::Button* button = iconButton(cell, b.name, Place::at(kTop, s.size.iconButton), b.icon, {}, s.sprite.roundWhite)
                               .button.get();
  GameObject* tag = box(cell, "Caption", Place::at(kBottom, {220, 58}, {0, -6}));
  auto* pill = tag->AddComponent<engine::Image>();
  pill->sprite = s.sprite.barTrack;
  // The caption lies in the same cell as the button, so its pill is kept out of hit testing and
  // cannot take a tap.
  pill->raycastTarget = false;
  label(tag, "Text", Place::fill({5, 2, 5, 6}), b.label, s.font.caption);
  return button;
}

// The coming-soon pop-up above a hub button, shown by its animation.
GameObject* comingSoon(engine::Button* b) {
  const Style& s = style();
  // Offsets grow downwards, so -120 lifts the pop-up above the button's top edge. As a child of
  // the button it follows wherever the grid places it.
  GameObject* popup = box(b->gameObject(), "ComingSoon", Place::at(kTop, {300, 100}, {0, -120}));
  auto* bg = popup->AddComponent<engine::Image>();
  bg->sprite = s.sprite.panelSmall;
  bg->raycastTarget = false;
  label(popup, "Text", Place::fill(Padding::symmetric(15, 15)), "Coming soon!", s.font.small, s.color.ink);
  popup->SetActive(false);
  return popup;
}

}  // namespace

HubPanel HubPanel::build() {
  const Style& s = style();
  HubPanel h;
  h.root = screen("MenuCanvas", MenuStyle::kHubOrder);
  GameObject* hub = box(h.root, "Hub", Place::fill());
  h.container = hub;
  backdrop(hub, "Background", "scenes/menu_bg");

  // The rows must fit in 1500: title 200, play 190, grid 720 and three gaps of 36 make 1218, which
  // leaves 282 for the model button's row.
  GameObject* rows = column(hub, "Column", Place::at(kTop, {1000, 1500}, {0, 300}), {.spacing = 36})->gameObject();
  label(box(rows, "TitleRow", Place::sized({1000, 200})), "Title", Place::fill({50, 10, 50, 10}), "Velmora",
        s.font.hero, s.color.accent);

  // The play button: a large green pill with the play icon left of its label.
  GameObject* playRow = box(rows, "PlayRow", Place::sized({1000, 190}));
  ButtonHandles play = labelButton(playRow, "PlayButton", Place::at(kCenter, {680, 190}), "PLAY", {},
                                   s.sprite.buttonGreen);
  // The label is enlarged and then placed again, 40 right of centre, to make room for the icon,
  // which starts 110 from the left edge of the 680 wide pill.
  play.label->fontSize = 90;
  place(play.label->gameObject(), Place::at(kCenter, {400, 140}, {40, -4}));
  picture(play.button->gameObject(), "Icon", Place::at(kLeft, {110, 110}, {110, 0}), "ui/icon_play");
  h.play = play.button;

  GameObject* modelRow = box(rows, "ModelRow", Place::sized({1000, s.size.button.y}));
  h.model = labelButton(modelRow, "ModelButton", Place::at(kCenter, {MenuStyle::kWideButton, s.size.button.y}),
                        "Choose model", {}, s.sprite.buttonPurple)
                .button;

  // Four cells of 250 fill the width of 1000. The eleven buttons take three rows, 660 of the 720
  // in height, so a twelfth still fits but a thirteenth would need a taller grid.
  engine::LayoutGroup* cells = grid(rows, "Buttons", Place::sized({1000, 720}), {250, 220}, 4);
  const HubButton buttons[] = {
      {"ProfileButton", "Profile", "ui/icon_profile", &HubPanel::profile},
      {"SettingsButton", "Settings", "ui/icon_settings", &HubPanel::settings},
      {"StatsButton", "Stats", "ui/icon_statistics", &HubPanel::stats},
      {"ShopButton", "Shop", "ui/icon_shop", &HubPanel::shop},
      {"DailyButton", "Daily", "ui/icon_daily", &HubPanel::daily},
      {"PremiumButton", "Premium", "ui/icon_premium", &HubPanel::premium},
      {"DecorButton", "Decor", "ui/icon_decor", &HubPanel::decor},
      {"EventsButton", "Events", "ui/icon_events", &HubPanel::events},
      {"LevelsButton", "Levels", "ui/icon_levels", &HubPanel::levels},
      {"RateButton", "Rate us", "ui/star_full", &HubPanel::rateUs},
      {"ExitButton", "Exit", "ui/icon_exit", &HubPanel::exit},
  };
  for (const HubButton& b : buttons) {
    engine::Button* made = hubButton(cells->gameObject(), b);
    // Member access binds tighter than the pointer-to-member operator, so this reads b.handle
    // first and then assigns to that member of h.
    h.*b.handle = made;
    // Held as a std::string so that the comparisons below look at the text and not at pointer
    // values.
    const std::string name = b.name;
    if (name != "DecorButton" && name != "EventsButton") continue;
    auto* anim = made->gameObject()->AddComponent<engine::Animator>();
    anim->controller = "menus/ComingSoon";
    // The animator starts disabled so the pop-up animation does not play when the hub opens. It
    // sits on the button, which stays active while its pop-up is hidden.
    anim->setEnabled(false);
    GameObject* popup = comingSoon(made);
    if (name == "DecorButton") {
      h.decorAnimator = anim;
      h.decorPopup = popup;
    } else {
      // Only EventsButton can reach this branch, because the check above has skipped every name
      // but the two.
      h.eventsAnimator = anim;
      h.eventsPopup = popup;
    }
  }

  // The first-time panel, above the hub until the first match has been submitted.
  GameObject* firstTime = box(h.root, "FirstTimePanel", Place::fill());
  firstTime->AddComponent<engine::Image>()->color = MenuStyle::kBackdrop;
  // The card's height of 1000 is fully shared out: padding of 18 and 50, ribbon 110, text 300, two
  // buttons, four gaps and the Gap row, which gets 522 less two button heights and four gaps. A
  // change to any of these must be carried into the Gap row's formula, or the buttons leave the
  // card's foot.
  engine::LayoutGroup* card =
      column(firstTime, "Card", Place::at(kCenter, {900, 1000}, {0, 60}),
             {.spacing = s.gap.normal, .padding = {0, 18, 0, 50}});
  GameObject* cardObj = card->gameObject();
  auto* art = cardObj->AddComponent<engine::Image>();
  art->sprite = "ui/first_time_panel";
  art->raycastTarget = false;
  cardObj->AddComponent<engine::Animator>()->controller = "menus/PanelEntry";
  cardObj->AddComponent<engine::CanvasGroup>();
  // The title sits on a deep pink pill over the art's light ribbon, so the white reads.
  engine::Image* ribbon = picture(cardObj, "TitleRibbon", Place::sized({560, 110}), s.sprite.buttonPink);
  // With the aspect released the sprite stretches over the whole 560 by 110 instead of keeping its
  // own proportions.
  ribbon->preserveAspect = false;
  ribbon->color = s.fill.pink;
  label(ribbon->gameObject(), "Title", Place::fill({24, 8, 24, 20}), "Welcome!", s.font.title);
  label(cardObj, "Text", Place::sized({740, 300}),
        "Dress your model, face a rival stylist and win coins. Your first match shows you how.", s.font.body,
        s.color.ink);
  // Room between the words and the buttons, which sit at the card's foot.
  box(cardObj, "Gap", Place::sized({740, 1000 - 18 - 50 - 110 - 300 - 2 * s.size.button.y - 4 * s.gap.normal}));
  const Vec2 wide{MenuStyle::kWideButton, s.size.button.y};
  h.firstTimeStart = labelButton(cardObj, "StartButton", Place::sized(wide), "Let's play", {}, s.sprite.buttonGreen).button;
  h.firstTimeLater = labelButton(cardObj, "LaterButton", Place::sized(wide), "Later", {}, s.sprite.buttonPurple).button;
  // Hidden last, once its children exist; firstTimePanel is the handle through which it is shown.
  firstTime->SetActive(false);
  h.firstTimePanel = firstTime;
  return h;
}

}  // namespace velmora
