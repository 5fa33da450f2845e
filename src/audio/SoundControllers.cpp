/*
 * Runs the music and effects of the match and menu scenes. Each controller publishes itself in
 * Awake, follows the DataController volume events between OnEnable and OnDisable, and in Start
 * builds its pools and then reads the stored volumes. That order matters because the effects
 * handlers walk audioList. The match picks its music in Start from the level's backdrop, while the
 * menu starts its first clip already in Awake.
 */
#include "audio/SoundControllers.h"

#include "audio/MomentSounds.h"
#include "audio/SoundLibrary.h"
#include "engine/Inspector.h"
#include "match/GameController.h"
#include "match/MatchPrefetch.h"
#include "profile/DataController.h"

namespace velmora {

// ---- match ----------------------------------------------------------------------------------

void GameplaySoundController::Awake() { _instance = this; }

void GameplaySoundController::OnEnable() {
  // These events report later changes; Start reads the volumes already stored.
  DataController::sfxVolumeChanged.add(this, [this](float v) { sfxVolumeChanged(v); });
  DataController::musicVolumeChanged.add(this, [this](float v) { musicVolumeChanged(v); });
  // Pausing, resuming or restarting the match leaves the music and sounds playing.
  GameController::gamePaused.add(this, [] {});
  GameController::gameResumed.add(this, [] {});
  GameController::gameRestarted.add(this, [] {});
}

void GameplaySoundController::OnDisable() {
  // Handlers are keyed by this and capture it, so every event joined in OnEnable is left here,
  // including those with empty handlers.
  DataController::sfxVolumeChanged.remove(this);
  DataController::musicVolumeChanged.remove(this);
  GameController::gamePaused.remove(this);
  GameController::gameResumed.remove(this);
  GameController::gameRestarted.remove(this);
}

void GameplaySoundController::Start() {
  // Comes first so that audioList is filled when sfxVolumeChanged loops over it below.
  buildPools(pool, audioList, [](GameplayAudioLibrary t) { return enumName(t); });
  if (DataController* d = DataController::instance()) {
    sfxVolumeChanged(d->sfxVolume());
    musicVolumeChanged(d->musicVolume());
  }
  // The check for an empty list also protects moodMusic, which may fall back to the front clip.
  // With no authored clip no music starts, even if the level's mood has a loop. Playing comes
  // after the volume calls, so the loop begins at the stored volume.
  if (auto* m = audioMusic.get(); m && !musicSounds.empty()) {
    m->clip = moodMusic();
    m->Play();
  }
}

// Requires a non-empty musicSounds, since front() on an empty vector is undefined.
std::shared_ptr<engine::AudioClip> GameplaySoundController::moodMusic() const {
  // Each level plays the loop of its mood; a level the library does not hold plays the authored one.
  if (const LevelsSO* level = playedLevel()) {
    // For example, "scenes/bg_cityTour" gives "calm", which is looked up in the library. "match"
    // skips the lookup, and a null clip falls through to the authored one.
    const std::string mood = musicForBackdrop(level->levelBackground);
    if (mood != "match")
      if (auto clip = SoundLibrary::music(mood)) return clip;
  }
  return musicSounds.front();
}

void GameplaySoundController::playFromPool(GameplayAudioLibrary audioType) {
  // An unlisted sound is ignored; operator[] would add it at position 0 and play another sound's
  // pool.
  auto it = audioList.find(audioType);
  if (it != audioList.end()) pool[it->second].play();
}

void GameplaySoundController::sfxVolumeChanged(float newVolume) {
  sfxVolume = newVolume;
  for (auto& [type, at] : audioList) pool[at].setVolume(newVolume);
  // Sources listed here are set one by one besides the pools; a weak reference whose source is
  // gone is skipped.
  for (auto& s : sfx_Audio)
    if (auto* src = s.get()) src->setVolume(newVolume);
}

void GameplaySoundController::musicVolumeChanged(float newVolume) {
  // The value is kept even when there is no music source to apply it to.
  musicVolume = newVolume;
  if (auto* m = audioMusic.get()) m->setVolume(newVolume);
}

// ---- main menu ------------------------------------------------------------------------------

void MenuSoundController::Awake() {
  _instance = this;
  // The menu music starts at the source's authored volume; Start applies the stored one before
  // the first frame is drawn.
  if (auto* m = menuMusicSource.get(); m && !musicSounds.empty()) {
    m->clip = musicSounds.front();
    m->Play();
  }
}

void MenuSoundController::OnEnable() {
  DataController::sfxVolumeChanged.add(this, [this](float v) { SfxVolumeChanged(v); });
  DataController::musicVolumeChanged.add(this, [this](float v) { MusicVolumeChanged(v); });
}

void MenuSoundController::OnDisable() {
  DataController::sfxVolumeChanged.remove(this);
  DataController::musicVolumeChanged.remove(this);
}

void MenuSoundController::Start() {
  buildPools(pool, audioList, [](MenuAudioLibrary t) { return enumName(t); });
  if (DataController* d = DataController::instance()) {
    MusicVolumeChanged(d->musicVolume());
    // Needs the pools built above, whereas the music volume goes straight to its source.
    SfxVolumeChanged(d->sfxVolume());
  }
}

void MenuSoundController::PlayFromPool(MenuAudioLibrary audioType) {
  auto it = audioList.find(audioType);
  if (it != audioList.end()) pool[it->second].play();
}

void MenuSoundController::SfxVolumeChanged(float newVolume) {
  // Does nothing while audioList is empty, so a change that arrives before Start is picked up
  // there from the store.
  for (auto& [type, at] : audioList) pool[at].setVolume(newVolume);
}

void MenuSoundController::MusicVolumeChanged(float newVolume) {
  if (auto* m = menuMusicSource.get()) m->setVolume(newVolume);
}

}  // namespace velmora

using velmora::GameplaySoundController;
using velmora::MenuSoundController;

ENGINE_INSPECT(GameplaySoundController) {
  // The volume operations run the handlers directly: they alter this controller's sound but do not
  // write to DataController.
  cls.instance([] { return static_cast<engine::Component*>(GameplaySoundController::instance()); })
      .field("sfxVolume", &GameplaySoundController::sfxVolume)
      .field("musicVolume", &GameplaySoundController::musicVolume)
      .field("audioMusic", &GameplaySoundController::audioMusic)
      .field("sfx_Audio", &GameplaySoundController::sfx_Audio)
      .field("audioList", &GameplaySoundController::audioList)
      .field("pool", &GameplaySoundController::pool)
      .op("playFromPool", &GameplaySoundController::playFromPool)
      .op("sfxVolumeChanged", &GameplaySoundController::sfxVolumeChanged)
      .op("musicVolumeChanged", &GameplaySoundController::musicVolumeChanged);
}

ENGINE_INSPECT(MenuSoundController) {
  cls.instance([] { return static_cast<engine::Component*>(MenuSoundController::instance()); })
      .field("menuMusicSource", &MenuSoundController::menuMusicSource)
      .field("audioList", &MenuSoundController::audioList)
      .field("pool", &MenuSoundController::pool)
      .op("PlayFromPool", &MenuSoundController::PlayFromPool)
      .op("SfxVolumeChanged", &MenuSoundController::SfxVolumeChanged)
      .op("MusicVolumeChanged", &MenuSoundController::MusicVolumeChanged);
}
