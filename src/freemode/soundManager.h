#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/RunWide.h"
#include "engine/audio/Audio.h"

namespace velmora::freemode {

/// The free mode's sounds: its music, clicks and effects, the sources cut-scenes add, and the two
/// volumes of the free mode's own keys, applied at start and on every change.
class soundManager : public engine::Behaviour<soundManager> {
 public:
  static inline engine::RunWideInstance<soundManager> instance;
  using Source = engine::Weak<engine::AudioSource>;

  Source mysteryBox, mainMenuMusic, backButtonClick, forwardButtonClick, previewWindow, selectButtonClick,
      itemClick, chapterUnlock, levelComplete, makeupTool, gamePlayMusic, sliderSound;
  /// Sources registered by cut-scene objects; they follow the effects volume.
  std::vector<Source> cutSceneSounds;
  /// The game is in the foreground (set on focus changes, cleared on pause and resume).
  bool infOREGROUND = true;

  /// Applies "music_mus" to both music sources.
  void setMusic();
  /// Applies "sound_sfx" to every other source and to the cut-scene sources.
  void setSfx();
  /// Plays the level-complete sound while the game is in the foreground.
  void playCompleteSound();

  /// Plays one of the manager's sources when a manager exists.
  static void play(Source soundManager::*which);
  /// Starts the menu music and stops the game music (or the other way round).
  static void playMusic(bool menu);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  bool copy_ = false;
};

}  // namespace velmora::freemode
