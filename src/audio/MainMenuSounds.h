#pragma once
#include <map>
#include <vector>

#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/Instance.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Slider.h"

namespace velmora {

/// The simpler menu set's music: its own slider and the "MenuMusicSliderValue" key.
class MainMenuMusicController : public engine::Behaviour<MainMenuMusicController> {
 public:
  engine::Weak<engine::AudioSource> Music;
  engine::Weak<engine::Slider> menuMusicSlider;

  /// The slider's change handler: applies and saves the music volume.
  void ChangeMenuMusicVol();
  void PlayMusic();
  void StopMusic();

  void Start() override;
  void OnDisable() override;
};

/// The simpler menu set's effects: pools keyed by AudioType and the "MenuSfxSliderValue" key.
class MainMenuSoundController : public engine::Behaviour<MainMenuSoundController> {
 public:
  static inline engine::ClassInstance<MainMenuSoundController> _instance;
  std::vector<engine::Weak<engine::AudioSource>> gameAudioSources;
  std::vector<MainMenuAudioPool> pool;
  /// The position in `pool` of each sound's pool.
  std::map<AudioType, size_t> audioList;
  engine::Weak<engine::Slider> menu_Sound_SfxSlider;

  void playFromPool(AudioType audioType);
  /// The slider's change handler: the set's pools take the slider's value, which is saved.
  void ChangeMenuSfxVolume();

  void Start() override;

 private:
  void applyVolume(float v);
};

}  // namespace velmora
