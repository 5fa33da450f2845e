#pragma once
#include <map>
#include <memory>
#include <vector>

#include "audio/AudioLibraries.h"
#include "audio/AudioPool.h"
#include "engine/Component.h"
#include "engine/Instance.h"
#include "engine/audio/Audio.h"

namespace velmora {

using GameAudioPool = AudioPoolRecord<GameplayAudioLibrary>;
using MenuAudioPool = AudioPoolRecord<MenuAudioLibrary>;
using MainMenuAudioPool = AudioPoolRecord<AudioType>;

/// The match scene's sound controller: one music source and a pool per named sound, following
/// the profile store's volumes.
class GameplaySoundController : public engine::Behaviour<GameplaySoundController> {
 public:
  static inline engine::ClassInstance<GameplaySoundController> _instance;
  static GameplaySoundController* instance() { return _instance.get(); }

  float sfxVolume = 1.0f;
  float musicVolume = 1.0f;
  engine::Weak<engine::AudioSource> audioMusic;
  std::vector<std::shared_ptr<engine::AudioClip>> musicSounds;
  std::vector<engine::Weak<engine::AudioSource>> sfx_Audio;
  /// The position in `pool` of each sound's pool.
  std::map<GameplayAudioLibrary, size_t> audioList;
  std::vector<GameAudioPool> pool;

  void playFromPool(GameplayAudioLibrary audioType);
  /// The music of the level being played: its mood's loop, or the authored match loop.
  std::shared_ptr<engine::AudioClip> moodMusic() const;
  void sfxVolumeChanged(float newVolume);
  void musicVolumeChanged(float newVolume);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

/// The main menu's sound controller.
class MenuSoundController : public engine::Behaviour<MenuSoundController> {
 public:
  static inline engine::ClassInstance<MenuSoundController> _instance;
  static MenuSoundController* instance() { return _instance.get(); }

  engine::Weak<engine::AudioSource> menuMusicSource;
  std::vector<std::shared_ptr<engine::AudioClip>> musicSounds;
  std::vector<MenuAudioPool> pool;
  /// The position in `pool` of each sound's pool.
  std::map<MenuAudioLibrary, size_t> audioList;

  void PlayFromPool(MenuAudioLibrary audioType);
  void SfxVolumeChanged(float newVolume);
  void MusicVolumeChanged(float newVolume);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

}  // namespace velmora
