#include "menus/LevelMenuController.h"

#include "engine/Inspector.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "menus/LevelMenuPanel.h"
#include "menus/MainMenuUI.h"
#include "menus/MenuSound.h"
#include "menus/cardsShuffling.h"
#include "menus/levelsSelectionController.h"
#include "profile/DataController.h"
#include "profile/EnergySystem.h"
#include "profile/LevelUnlocks.h"
#include "profile/Prefs.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Style.h"

namespace velmora {

void LevelMenuController::Awake() { _instance = this; }

void LevelMenuController::Start() { UnlockingLevel(); }

void LevelMenuController::bind(const LevelMenuPanel& p) {
  containerGO = p.group;
  levelButtons.assign(p.levelButtons.begin(), p.levelButtons.end());
  lockButtons.assign(p.lockMarks.begin(), p.lockMarks.end());
  LevelText.assign(p.levelTexts.begin(), p.levelTexts.end());
  hintText = p.hint;
  levelButtonsLength = static_cast<int>(levelButtons.size());
  kit::onClick("LevelMenuPanel", p.close.get(), "LevelMenuController.hide", this, &LevelMenuController::hide);
  for (int n = 0; n < levelButtonsLength; ++n)
    kit::onClick("LevelMenuPanel", levelButtons[static_cast<size_t>(n)].get(), "LevelMenuController.OpenLevel", this,
                 [n](LevelMenuController& c) { c.OpenLevel(n); }, {n});
}

void LevelMenuController::display() {
  if (auto* g = containerGO.get()) {
    g->alpha = 1;
    g->interactable = g->blocksRaycasts = true;
  }
}

void LevelMenuController::hide() {
  // A hidden menu must not catch the presses meant for what lies beneath it.
  if (auto* g = containerGO.get()) {
    g->alpha = 0;
    g->interactable = g->blocksRaycasts = false;
  }
  if (auto* t = hintText.get()) t->text = LevelMenuPanel::kIntroHint;
}

bool LevelMenuController::isOpen(int n) const {
  return n == 0 || (n > 0 && prefs().HasKey(LevelUnlocks::keyOpening(n)));
}

void LevelMenuController::UnlockingLevel() {
  levelButtonsLength = static_cast<int>(levelButtons.size());
  // Every button stays tappable: a locked one answers with what opens it, so the player is never
  // left tapping a button that does nothing.
  for (i = 1; i < levelButtonsLength; ++i) {
    if (auto* b = levelButtons[static_cast<size_t>(i)].get()) b->interactable = true;
    const bool open = isOpen(i);
    if (static_cast<size_t>(i) < lockButtons.size())
      if (auto* l = lockButtons[static_cast<size_t>(i)].get()) l->SetActive(!open);
    // A locked level's tile is greyer beside its padlock, so the open ones read at a glance
    // while every number stays readable.
    if (auto* b = levelButtons[static_cast<size_t>(i)].get())
      if (auto* tile = dynamic_cast<engine::Image*>(b->targetGraphic.get()))
        tile->color = open ? engine::Color::white() : kit::style().fill.locked;
  }
}

void LevelMenuController::OpenLevel(int n) {
  if (n < 0 || n >= levelButtonsLength) return;
  if (n == 0) {
    // The guided level has a scene of its own.
    if (auto* ui = gameObject()->GetComponent<MainMenuUI>()) {
      ui->SelectLevel(0);
    } else {
      prefs().SetInt("SelectedLevel", 0);
      engine::World::current().LoadScene("Gameplay");
    }
    return;
  }
  if (!isOpen(n)) {
    playMenuSound({}, MenuAudioLibrary::BackwardButtonCLick);
    if (auto* t = hintText.get())
      t->text = n == 1 ? std::string("Level 2 opens when you finish level 1, the guided match.")
                       : "Level " + std::to_string(n + 1) + " opens when you win level " + std::to_string(n) + ".";
    return;
  }
  levelsSelectionController* start = levelsSelectionController::instance();
  DataController* data = DataController::instance();
  if (data) {
    data->setSelectedLevels(LevelUnlocks::levelOf(n));
    // The rival is drawn from the shuffle's roster, as the shuffle would.
    // (the shuffle sits in its hidden panel, so its controller holds it).
    cardsShuffling* shuffle = start ? start->_cardsShuffling.get() : cardsShuffling::instance();
    if (shuffle && !shuffle->avatarNames.empty())
      shuffle->chooseRival(*data, engine::Random::Range(0, static_cast<int>(shuffle->avatarNames.size())));
  }
  hide();
  if (EnergySystem* energy = EnergySystem::_instance.get()) energy->UseEnergy();
  if (start) {
    start->StartGame();
  } else {
    engine::World::current().LoadScene("Velmora/Scene/Game1");
  }
}

void LevelMenuController::NameLevelText() {
  for (size_t n = 0; n < LevelText.size(); ++n)
    if (auto* t = LevelText[n].get()) t->text = std::to_string(n);
}

}  // namespace velmora

using velmora::LevelMenuController;
ENGINE_INSPECT(LevelMenuController) {
  cls.field("containerGO", &LevelMenuController::containerGO).required()
      .field("levelButtons", &LevelMenuController::levelButtons)
      .field("lockButtons", &LevelMenuController::lockButtons)
      .field("i", &LevelMenuController::i)
      .field("levelButtonsLength", &LevelMenuController::levelButtonsLength)
      .field("LevelText", &LevelMenuController::LevelText)
      .field("hintText", &LevelMenuController::hintText)
      .field("Tooltip", &LevelMenuController::Tooltip)
      .op("display", &LevelMenuController::display)
      .op("hide", &LevelMenuController::hide)
      .op("UnlockingLevel", &LevelMenuController::UnlockingLevel)
      .op("OpenLevel", &LevelMenuController::OpenLevel)
      .op("NameLevelText", &LevelMenuController::NameLevelText);
}
