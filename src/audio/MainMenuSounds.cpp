/*
 * Lets two sliders set the volume of a menu's music and effects, and keeps both values in the
 * preferences. Start stores full volume under a key that is missing, or else brings the saved
 * value back; the change handlers apply a new value and save it. Effects play from pools that
 * Start builds, so a sound requested before that finds no entry and is dropped.
 */
#include "audio/MainMenuSounds.h"

#include "engine/Inspector.h"
#include "profile/Prefs.h"

namespace velmora {

void MainMenuMusicController::Start() {
  if (auto* m = Music.get()) m->Play();
  if (!prefs().HasKey("MenuMusicSliderValue")) {
    prefs().SetFloat("MenuMusicSliderValue", 1.0f);
  } else if (auto* s = menuMusicSlider.get()) {
    // Only the slider is set here; the source gets its volume in ChangeMenuMusicVol.
    s->setValue(prefs().GetFloat("MenuMusicSliderValue", 1.0f));
  }
}

void MainMenuMusicController::ChangeMenuMusicVol() {
  auto* s = menuMusicSlider.get();
  if (!s) return;
  if (auto* m = Music.get()) m->setVolume(s->value);
  prefs().SetFloat("MenuMusicSliderValue", s->value);
}

void MainMenuMusicController::PlayMusic() {
  if (auto* m = Music.get()) m->Play();
}
void MainMenuMusicController::StopMusic() {
  if (auto* m = Music.get()) m->Stop();
}
void MainMenuMusicController::OnDisable() { StopMusic(); }

void MainMenuSoundController::Start() {
  // The pools must exist first, since applyVolume below reaches them through audioList.
  buildPools(pool, audioList, [](AudioType t) { return enumName(t); });
  if (!prefs().HasKey("MenuSfxSliderValue")) {
    prefs().SetFloat("MenuSfxSliderValue", 1.0f);
  } else {
    float v = prefs().GetFloat("MenuSfxSliderValue", 1.0f);
    // The slider moves without notifying, so the value just read is not saved again, and the
    // volume is applied directly instead.
    if (auto* s = menu_Sound_SfxSlider.get()) s->setValueWithoutNotify(v);
    applyVolume(v);
  }
}

void MainMenuSoundController::playFromPool(AudioType audioType) {
  auto it = audioList.find(audioType);
  if (it != audioList.end()) pool[it->second].play();
}

void MainMenuSoundController::ChangeMenuSfxVolume() {
  // The set's effects follow its slider, and the value is kept for the next start.
  auto* s = menu_Sound_SfxSlider.get();
  if (!s) return;
  applyVolume(s->value);
  prefs().SetFloat("MenuSfxSliderValue", s->value);
}

void MainMenuSoundController::applyVolume(float v) {
  // Going through audioList means that, of two records for one sound, only the later one, which is
  // also the one that plays, takes the volume.
  for (auto& [type, at] : audioList) pool[at].setVolume(v);
  for (auto& src : gameAudioSources)
    if (auto* a = src.get()) a->setVolume(v);
}

}  // namespace velmora

using velmora::MainMenuMusicController;
using velmora::MainMenuSoundController;
ENGINE_INSPECT(MainMenuMusicController) {
  cls.field("Music", &MainMenuMusicController::Music)
      .field("menuMusicSlider", &MainMenuMusicController::menuMusicSlider)
      .op("ChangeMenuMusicVol", &MainMenuMusicController::ChangeMenuMusicVol)
      .op("PlayMusic", &MainMenuMusicController::PlayMusic)
      .op("StopMusic", &MainMenuMusicController::StopMusic);
}
ENGINE_INSPECT(MainMenuSoundController) {
  cls.field("gameAudioSources", &MainMenuSoundController::gameAudioSources)
      .field("audioList", &MainMenuSoundController::audioList)
      .field("menu_Sound_SfxSlider", &MainMenuSoundController::menu_Sound_SfxSlider)
      .op("playFromPool", &MainMenuSoundController::playFromPool)
      .op("ChangeMenuSfxVolume", &MainMenuSoundController::ChangeMenuSfxVolume);
}
