#pragma once
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/PlayHistory.h"

namespace engine {

/// The headless output: plays nothing, keeps a virtual clock and records every play. A voice
/// "plays" for its clip's length on that clock, or forever when looping.
class SilentAudio : public AudioDevice {
 public:
  /// Up to maxVoices voices sound at once; a further play replaces the voice that started first.
  explicit SilentAudio(size_t maxVoices = 64);
  int play(const AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  void setVolume(int voice, float volume) override;
  bool isPlaying(int voice) const override;
  void advance(double seconds) override;
  const std::vector<PlayRecord>& history() const override { return history_.records(); }

  /// The virtual clock: seconds advanced so far.
  double clock() const { return clock_; }
  /// The volume a voice sounds at now (0 when it is not playing).
  float volumeOf(int voice) const;
  /// Number of voices sounding now.
  size_t voiceCount() const;

 private:
  struct Voice {
    int id = 0;
    double end = 0;
    float volume = 1;
    bool loop = false;
  };
  const Voice* find(int voice) const;
  // Per-frame deltas summed in floating point fall a hair short of a clip's length; a
  // microsecond of slack lets a 0.1 s clip end on the sixth frame at 60 fps.
  bool sounding(const Voice& v) const { return v.loop || clock_ < v.end - 1e-6; }

  size_t maxVoices_;
  std::vector<Voice> voices_;
  int nextId_ = 1;
  double clock_ = 0;
  PlayHistory history_;
};

}  // namespace engine
