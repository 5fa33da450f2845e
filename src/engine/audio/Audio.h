#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

/// A loaded sound (a WAV file); shared by every source that plays it.
class AudioClip {
 public:
  /// WAV clips at least this long (seconds) are streamed (see `streamed`).
  static constexpr double kStreamMinSeconds = 10.0;
  /// Loads a clip by path relative to assets/sounds (or absolute); null with a logged message on failure.
  /// The same path returns the same clip; a path without extension tries ".wav" (then ".ogg",
  /// which is refused: only WAV clips are played).
  static std::shared_ptr<AudioClip> load(const std::string& path);
  /// Drops every cached clip (sources keep the clips they hold).
  static void clearCache();
  /// Lets go of the decoded samples of every live clip (the sound device calls it as it closes;
  /// channels still playing keep their own share).
  static void releaseAllSamples();
  std::string name;      ///< file name without extension
  double length = 0;     ///< seconds
  /// Long clips (music) play from their file as they go instead of being decoded whole into
  /// memory; a device plays one of them at a time.
  bool streamed = false;
  std::string path;      ///< the file it was read from
  /// The clip's samples, mono 16-bit at the mix rate, decoded from its file on the first call;
  /// null for a streamed clip or a file that cannot be decoded (logged once).
  std::shared_ptr<const std::vector<int16_t>> decoded() const;
  /// The decoded samples if decoded() has made them, else null (never decodes).
  const std::shared_ptr<const std::vector<int16_t>>& samples() const { return samples_; }
  AudioClip();
  AudioClip(const AudioClip&) = delete;
  ~AudioClip();

 private:
  mutable std::shared_ptr<const std::vector<int16_t>> samples_;
  mutable bool undecodable_ = false;
};

/// One record of the silent mixer: what played, when (unscaled seconds), at what volume.
struct PlayRecord {
  std::string clip;
  double time = 0;
  float volume = 1;
  bool loop = false;
};

/// The sound output: SDL's audio device with a mixer of our own, or a silent mixer that records
/// what played.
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
  /// Replaces the process-wide device; null installs a fresh silent mixer (closing a real one).
  static void setCurrent(std::unique_ptr<AudioDevice> device);
  /// Changes whenever the current device is replaced, so voice ids of an old device are never
  /// mistaken for voices of the new one.
  static uint32_t generation();
};

/// Opens SDL's sound device with the engine's mixer and makes it the current device; on failure
/// (no audio device) logs a line, keeps the silent mixer and returns false with the reason in err.
bool openDeviceAudio(std::string& err);

/// A playback source on a scene object: clip, volume, loop, play and stop.
class AudioSource : public Behaviour<AudioSource> {
 public:
  AudioSource() = default;
  /// A copy plays nothing until it is played itself.
  AudioSource(const AudioSource& other);

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  /// Marks the source that plays music (the console's `music` subject reads it).
  bool music = false;

  /// Plays the clip from its beginning (restarting it when it already plays).
  void Play();
  void Stop();
  bool isPlaying() const;
  /// Sets the volume, also of the voice playing now.
  void setVolume(float v);

  /// The clip name of a playing music source in the loaded scenes, or "none".
  static std::string playingMusicClip();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int voice_ = 0;
  uint32_t deviceGeneration_ = 0;
  bool warnedInactive_ = false;
};

}  // namespace engine
