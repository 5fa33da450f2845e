#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/PlayHistory.h"

namespace engine {

/// Sound through SDL_mixer (44.1 kHz stereo, 32 channels); also records what played.
class MixerAudio : public AudioDevice {
 public:
  static constexpr int kChannels = 32;

  /// Takes over a mixer opened by openMixerAudio; closes it when destroyed.
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  int play(const AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  void setVolume(int voice, float volume) override;
  bool isPlaying(int voice) const override;
  void advance(double seconds) override { clock_ += seconds; }
  const std::vector<PlayRecord>& history() const override { return history_.records(); }

 private:
  /// The channel a voice still owns, or -1 when another play has taken the channel since.
  int channelOf(int voice) const;
  uint32_t serial_[kChannels] = {};
  double clock_ = 0;
  PlayHistory history_;
};

}  // namespace engine
