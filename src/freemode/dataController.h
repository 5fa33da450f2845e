#pragma once
#include "engine/Component.h"
#include "engine/RunWide.h"

namespace velmora::freemode {

/// The free mode's volume settings: two float keys of their own, 1 when absent.
class dataController : public engine::Behaviour<dataController> {
 public:
  static inline engine::RunWideInstance<dataController> instance;
  static constexpr const char* MUSIC = "music_mus";
  static constexpr const char* SOUND = "sound_sfx";

  /// The stored music volume (1 when absent).
  float getMusicValue();
  /// The stored effects volume (1 when absent).
  float getSfxValue();
  /// Stores the music volume.
  void setMusicValue(float value);
  /// Stores the effects volume.
  void setSfxValue(float value);

  void Awake() override;
  void Start() override;

 private:
  bool copy_ = false;
};

}  // namespace velmora::freemode
