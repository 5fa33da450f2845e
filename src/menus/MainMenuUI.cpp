/*
 * Starts a level: the index is stored before the load, so it is in place when the "Gameplay" scene
 * starts.
 */
#include "menus/MainMenuUI.h"

#include "engine/Inspector.h"
#include "engine/World.h"
#include "profile/Prefs.h"

namespace velmora {

void MainMenuUI::SelectLevel(int levelIndex) {
  prefs().SetInt("SelectedLevel", levelIndex);
  engine::World::current().LoadScene("Gameplay");
}

}  // namespace velmora

using velmora::MainMenuUI;
ENGINE_INSPECT(MainMenuUI) { cls.op("SelectLevel", &MainMenuUI::SelectLevel); }
