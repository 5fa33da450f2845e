/*
 * Manages the free mode's audio sources: it sets their volumes from two stored preferences and
 * starts or stops them. Awake claims the shared instance and must run before Start and OnEnable,
 * which both do nothing in a component that failed the claim. Volume events carry no value here;
 * their handlers read the preference again. Other code plays sounds through the static calls,
 * which reach the claimed instance.
 */
#include "freemode/soundManager.h"

#include "engine/Inspector.h"
#include "freemode/GameManager.h"
#include "freemode/ItemListModel.h"
#include "freemode/MenuManager.h"
#include "freemode/dataController.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

void soundManager::Awake() { copy_ = !instance.claim(this); }

void soundManager::Start() {
  if (copy_) return;
  setMusic();
  setSfx();
}

void soundManager::setMusic() {
  // A key that was never stored reads as 1.0, so music starts at full volume.
  const float v = prefs().GetFloat(dataController::MUSIC, 1.0f);
  for (Source* s : {&mainMenuMusic, &gamePlayMusic})
    if (auto* p = s->get()) p->setVolume(v);
}

void soundManager::setSfx() {
  const float v = prefs().GetFloat(dataController::SOUND, 1.0f);
  // A new effect source has to be added to this list too, or its volume will not follow the
  // preference.
  for (Source* s : {&mysteryBox, &backButtonClick, &forwardButtonClick, &previewWindow, &selectButtonClick,
                    &itemClick, &chapterUnlock, &levelComplete, &makeupTool, &sliderSound})
    if (auto* p = s->get()) p->setVolume(v);
  // Covers the sources registered so far; this loop reaches one added later only when setSfx next
  // runs.
  for (auto& s : cutSceneSounds)
    if (auto* p = s.get()) p->setVolume(v);
}

void soundManager::playCompleteSound() {
  if (infOREGROUND)
    if (auto* p = levelComplete.get()) p->Play();
}

// Takes a pointer to member, so a caller names the sound, as in play(&soundManager::itemClick),
// without holding the manager. Unlike playCompleteSound, it does not look at infOREGROUND.
void soundManager::play(Source soundManager::*which) {
  if (soundManager* m = instance.get())
    if (auto* p = (m->*which).get()) p->Play();
}

void soundManager::playMusic(bool menu) {
  soundManager* m = instance.get();
  if (!m) return;
  auto* start = (menu ? m->mainMenuMusic : m->gamePlayMusic).get();
  auto* stop = (menu ? m->gamePlayMusic : m->mainMenuMusic).get();
  if (stop) stop->Stop();
  // A track already playing is left alone, so asking for the same music twice does not restart it.
  if (start && !start->isPlaying()) start->Play();
}

void soundManager::OnEnable() {
  // A second subscriber would answer the same unlock event with a completion sound of its own.
  if (copy_) return;
  // The new volume must be stored before the event is raised, because setMusic and setSfx read it
  // from the preferences.
  MenuManager::OnMusicOn.add(this, [this] { setMusic(); });
  GameManager::OnMusicOn.add(this, [this] { setMusic(); });
  MenuManager::OnSfxOff.add(this, [this] { setSfx(); });
  GameManager::OnSfxOff.add(this, [this] { setSfx(); });
  // Levels and chapters both tell of an unlocked item through the one event they share.
  ItemListModel::OnPlayMusic.add(this, [this] { playCompleteSound(); });
}

void soundManager::OnDisable() {
  MenuManager::OnMusicOn.remove(this);
  GameManager::OnMusicOn.remove(this);
  MenuManager::OnSfxOff.remove(this);
  GameManager::OnSfxOff.remove(this);
  ItemListModel::OnPlayMusic.remove(this);
}

void soundManager::OnApplicationFocus(bool) { infOREGROUND = true; }
void soundManager::OnApplicationPause(bool) { infOREGROUND = false; }

}  // namespace velmora::freemode

using velmora::freemode::soundManager;
ENGINE_INSPECT(soundManager) {
  cls.field("mysteryBox", &soundManager::mysteryBox).required()
      .field("mainMenuMusic", &soundManager::mainMenuMusic).required()
      .field("backButtonClick", &soundManager::backButtonClick).required()
      .field("forwardButtonClick", &soundManager::forwardButtonClick).required()
      .field("previewWindow", &soundManager::previewWindow).required()
      .field("selectButtonClick", &soundManager::selectButtonClick).required()
      .field("itemClick", &soundManager::itemClick).required()
      .field("chapterUnlock", &soundManager::chapterUnlock).required()
      .field("levelComplete", &soundManager::levelComplete).required()
      .field("makeupTool", &soundManager::makeupTool).required()
      .field("gamePlayMusic", &soundManager::gamePlayMusic).required()
      .field("sliderSound", &soundManager::sliderSound).required()
      .field("cutSceneSounds", &soundManager::cutSceneSounds)
      .field("infOREGROUND", &soundManager::infOREGROUND)
      .op("setMusic", &soundManager::setMusic)
      .op("setSfx", &soundManager::setSfx)
      .op("playCompleteSound", &soundManager::playCompleteSound);
}
