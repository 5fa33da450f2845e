#include "menus/HubPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

namespace {

struct HubButton {
  const char* name;
  const char* label;
  const char* icon;
  const char* action;
  std::vector<engine::Value> args;
};

// A round icon button with its caption below, in a grid cell.
engine::Button* hubButton(GameObject* grid, const HubButton& b) {
  GameObject* cell = GameObject::Create(std::string(b.name) + "Cell", grid);
  cell->transform().pivot = {0.5f, 0.5f};
  engine::Button* button = kit::button(cell, b.name, "ui/btn_round_white", kTop, {0, 0},
                                       {MenuStyle::kRoundButton, MenuStyle::kRoundButton}, b.action, b.args);
  image(button->gameObject(), "Icon", b.icon, kCenter, {0, 0}, {96, 96});
  GameObject* tag = node(cell, "Caption", kBottom, {0, -6}, {220, 58});
  auto* pill = tag->AddComponent<engine::Image>();
  pill->sprite = "ui/bar_bg";
  pill->raycastTarget = false;
  MenuWindow::label(tag, "Text", b.label, kCenter, {0, -2}, {210, 50}, MenuStyle::kCaptionFont, MenuStyle::kLight);
  return button;
}

// The coming-soon pop-up above a hub button, shown by its animation.
GameObject* comingSoon(engine::Button* b) {
  GameObject* popup = node(b->gameObject(), "ComingSoon", kTop, {0, -120}, {300, 100});
  popup->AddComponent<engine::Image>()->sprite = "ui/panel_small";
  popup->GetComponent<engine::Image>()->raycastTarget = false;
  MenuWindow::label(popup, "Text", "Coming soon!", kCenter, {0, 0}, {270, 70}, MenuStyle::kSmallFont, MenuStyle::kInk);
  popup->SetActive(false);
  return popup;
}

}  // namespace

HubPanel HubPanel::build() {
  HubPanel h;
  h.root = canvas("MenuCanvas", MenuStyle::kHubOrder);
  h.container = fill(h.root, "Hub");
  fullImage(h.container, "Background", "scenes/menu_bg");

  GameObject* column = node(h.container, "Column", kTop, {0, 300}, {1000, 1500});
  auto* layout = column->AddComponent<engine::LayoutGroup>();
  layout->kind = engine::LayoutGroup::Kind::Vertical;
  layout->spacing = 36;
  layout->fitContent = false;

  GameObject* titleRow = node(column, "TitleRow", kTop, {}, {1000, 200});
  MenuWindow::label(titleRow, "Title", "Velmora", kCenter, {0, 0}, {900, 180}, 120, MenuStyle::kAccent);

  GameObject* playRow = node(column, "PlayRow", kTop, {}, {1000, 190});
  h.play = button(playRow, "PlayButton", "ui/btn_pill_green", kCenter, {0, 0}, {680, 190},
                  "MenuController.showModelSelectionPanel", {std::string("playBtn")});
  h.play->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;
  image(h.play->gameObject(), "Icon", "ui/icon_play", {0, 0.5f}, {110, 0}, {110, 110});
  MenuWindow::label(h.play->gameObject(), "Label", "PLAY", kCenter, {40, -4}, {400, 140}, 90, MenuStyle::kLight);

  GameObject* modelRow = node(column, "ModelRow", kTop, {}, {1000, MenuStyle::kButtonHeight});
  h.model = MenuWindow::pillButton(modelRow, "ModelButton", "Choose model", "ui/btn_pill_purple", kCenter, {0, 0},
                                   MenuStyle::kWideButton, "MenuController.showModelSelectionPanel",
                                   {std::string("modelBtn")});

  GameObject* grid = node(column, "Buttons", kTop, {}, {1000, 720});
  auto* cells = grid->AddComponent<engine::LayoutGroup>();
  cells->kind = engine::LayoutGroup::Kind::Grid;
  cells->columns = 4;
  cells->cellSize = {250, 220};
  cells->spacing = 0;
  cells->fitContent = false;
  const HubButton buttons[] = {
      {"ProfileButton", "Profile", "ui/icon_profile", "MenuController.showUserProfilePanel", {}},
      {"SettingsButton", "Settings", "ui/icon_settings", "MenuController.showSettingPanel", {}},
      {"StatsButton", "Stats", "ui/icon_statistics", "MenuController.showStatsPanel", {}},
      {"ShopButton", "Shop", "ui/icon_shop", "MenuController.showShopOfferPanel", {}},
      {"DailyButton", "Daily", "ui/icon_daily", "MenuController.showDailyOfferPanel", {}},
      {"PremiumButton", "Premium", "ui/icon_premium", "MenuController.showPremiumOfferPanel", {}},
      {"DecorButton", "Decor", "ui/icon_decor", "MenuController.showDecor", {}},
      {"EventsButton", "Events", "ui/icon_events", "MenuController.showEvents", {}},
      {"LevelsButton", "Levels", "ui/icon_levels", "LevelMenuController.display", {}},
      {"RateButton", "Rate us", "ui/star_full", "RateUsController.display", {}},
      {"ExitButton", "Exit", "ui/icon_exit", "MenuController.showExitPanel", {}},
  };
  for (const HubButton& b : buttons) {
    engine::Button* made = hubButton(grid, b);
    if (std::string(b.name) == "DecorButton" || std::string(b.name) == "EventsButton") {
      auto* anim = made->gameObject()->AddComponent<engine::Animator>();
      anim->controller = "menus/ComingSoon";
      anim->setEnabled(false);
      GameObject* popup = comingSoon(made);
      if (std::string(b.name) == "DecorButton") {
        h.decorAnimator = anim;
        h.decorPopup = popup;
      } else {
        h.eventsAnimator = anim;
        h.eventsPopup = popup;
      }
    }
  }

  // The first-time panel, above the hub until the first match has been submitted.
  h.firstTimePanel = fill(h.root, "FirstTimePanel");
  auto* dim = h.firstTimePanel->AddComponent<engine::Image>();
  dim->color = MenuStyle::kBackdrop;
  GameObject* card = node(h.firstTimePanel, "Card", kCenter, {0, 60}, {900, 1000});
  card->AddComponent<engine::Image>()->sprite = "ui/first_time_panel";
  card->GetComponent<engine::Image>()->raycastTarget = false;
  card->AddComponent<engine::Animator>()->controller = "menus/PanelEntry";
  card->AddComponent<engine::CanvasGroup>();
  MenuWindow::label(card, "Title", "Welcome!", kTop, {0, 18}, {560, 110}, MenuStyle::kTitleFont, MenuStyle::kLight);
  MenuWindow::label(card, "Text",
                    "Dress your model, face a rival stylist and win coins. Your first match shows you how.",
                    kTop, {0, 150}, {740, 300}, MenuStyle::kBodyFont, MenuStyle::kInk);
  MenuWindow::pillButton(card, "StartButton", "Let's play", "ui/btn_pill_green", kBottom, {0, -200},
                         MenuStyle::kWideButton, "MenuController.hideFirstTimePanel")
      ->onClick.add("MenuController.showModelSelectionPanel", {std::string("playBtn")});
  MenuWindow::pillButton(card, "LaterButton", "Later", "ui/btn_pill_purple", kBottom, {0, -50}, MenuStyle::kWideButton,
                         "MenuController.hideFirstTimePanel");
  h.firstTimePanel->SetActive(false);
  return h;
}

}  // namespace velmora
