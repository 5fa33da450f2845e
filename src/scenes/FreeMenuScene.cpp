// The free mode's menu: front panel, profile, name entry, settings, mode choice, the level grid,
// exit, the loading panel and the toast.
#include "ads/GameAdsController.h"
#include "freemode/EnterNamePanel.h"
#include "freemode/ExitPanel.h"
#include "freemode/FreeSettingsPanel.h"
#include "freemode/LevelGridPanel.h"
#include "freemode/LoadingPanel.h"
#include "freemode/MenuHandles.h"
#include "freemode/MenuMainPanel.h"
#include "freemode/MenuManager.h"
#include "freemode/ModePanel.h"
#include "freemode/ProfilePanel.h"
#include "freemode/ToastPanel.h"
#include "freemode/levelsManager.h"
#include "scenes/FreeBuild.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;
using namespace freemode;

void buildFreeMenuScene(engine::Scene&) {
  GameObject::Create("GameAdsController")->AddComponent<GameAdsController>();
  GameObject* ui = screen("MenuCanvas");
  box(ui, "Background", Place::fill())->AddComponent<engine::Image>()->sprite = "scenes/menu_bg";

  MenuMainHandles main = buildMenuMainPanel(ui);
  LevelGridHandles grid;
  ModeHandles mode = buildModePanel(ui);
  ProfileHandles profile = buildProfilePanel(ui);
  FreeSettingsHandles settings = buildFreeSettingsPanel(ui, "MenuManager", "hideSettingPanel", true);
  ExitHandles exitPanel = buildExitPanel(ui);
  LoadingHandles loading = buildLoadingPanel(ui, "LoadingPanel", true);
  ToastHandles toastPanel = buildToastPanel(ui);
  grid = buildLevelGridPanel(ui, loading.root.get(), toastPanel.root.get());
  EnterNameHandles enterName = buildEnterNamePanel(ui);
  // The loading panel and the toast stay above every other panel.
  loading.root->SetSiblingIndex(ui->childCount() - 1);
  toastPanel.root->SetSiblingIndex(ui->childCount() - 1);

  MenuHandles menu;
  menu.main = main.root;
  menu.settings = settings.root;
  menu.exit = exitPanel.root;
  menu.loading = loading.root;
  menu.profile = profile.root;
  menu.mode = mode.root;
  menu.chapters = grid.root;
  menu.enterName = enterName.root;
  menu.userName = main.userName;
  menu.nameInput = profile.name;
  menu.music = settings.music;
  menu.sfx = settings.sfx;
  menu.loadingBar = loading.bar;
  auto* manager = GameObject::Create("MenuManager", ui)->AddComponent<MenuManager>();
  kit::bind(manager, "FreeMenu", menu);
  // The first-run panel writes the same name: its field mirrors the profile's.
  if (auto* first = enterName.name.get())
    first->onValueChanged.add("InputField.setText", {}, profile.name.get());
  kit::bind(GameObject::Create("levelsManager", ui)->AddComponent<levelsManager>(), "LevelGrid", grid);
}

}  // namespace velmora
