#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

/// A loaded sound (WAV/OGG); shared by every source that plays it.
class AudioClip {
 public:
  /// Loads a clip by path relative to assets/sounds (or absolute); null with a logged message on failure.
  static std::shared_ptr<AudioClip> load(const std::string& path);
  std::string name;      ///< file name without extension
  double length = 0;     ///< seconds
  void* chunk = nullptr; ///< backend data (Mix_Chunk) when a real mixer is open
  ~AudioClip();
};

/// One record of the silent mixer: what played, when (unscaled seconds), at what volume.
struct PlayRecord {
  std::string clip;
  double time = 0;
  float volume = 1;
  bool loop = false;
};

/// The sound output: SDL_mixer, or a silent mixer that records what played.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Starts a clip; returns a voice id (0 when nothing plays).
  virtual int play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void stop(int voice) = 0;
  virtual void setVolume(int voice, float volume) = 0;
  virtual bool isPlaying(int voice) const = 0;
  /// Advances the silent mixer's clock (no-op for a real device).
  virtual void advance(double /*seconds*/) {}
  /// What played so far (the silent mixer records; a real device may too).
  virtual const std::vector<PlayRecord>& history() const = 0;

  /// The process-wide device (silent by default).
  static AudioDevice& current();
  static void setCurrent(std::unique_ptr<AudioDevice> device);
};

/// A playback source on a scene object: clip, volume, loop, play and stop.
class AudioSource : public Behaviour<AudioSource> {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  /// Marks the source that plays music (the console's `music` subject reads it).
  bool music = false;

  void Play();
  void Stop();
  bool isPlaying() const;
  void setVolume(float v);

  /// The clip name of a playing music source in the loaded scenes, or "none".
  static std::string playingMusicClip();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int voice_ = 0;
};

}  // namespace engine
