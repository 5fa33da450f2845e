#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class WavStream;

/// The mixing core of the sound device: 32 channels of decoded clips and one stream slot, summed
/// with their volumes into mono 16-bit samples. It takes no lock: its owner serialises every call
/// with the thread that pulls (the device's audio lock).
class AudioMixer {
 public:
  static constexpr int kChannels = 32;
  /// The voice slot of the stream, after the channels.
  static constexpr int kStreamSlot = kChannels;
  /// Decoded mono samples at the mix rate, shared with the clip they came from.
  using Samples = std::shared_ptr<const std::vector<int16_t>>;

  /// Starts samples on the first free channel; returns its voice id, or 0 when every channel is
  /// busy or there is nothing to play.
  int play(Samples samples, float volume, bool loop);
  /// Puts stream on the stream slot in place of the one before (the caller keeps it alive until
  /// it is replaced or stopped); returns its voice id.
  int playStream(WavStream* stream, float volume);
  /// The stream on the stream slot, or null.
  WavStream* stream() const { return stream_; }
  /// The slot (a channel, or kStreamSlot) a voice still owns, or -1 when its sound has been
  /// stopped or another play has taken the slot since.
  int slotOf(int voice) const;
  /// Silences a voice at once (nothing when it no longer owns its slot).
  void stop(int voice);
  /// Sets a voice's volume (0..1); the change is spread over a few milliseconds so it does not click.
  void setVolume(int voice, float volume);
  /// Whether a voice still owns its slot and sounds.
  bool isPlaying(int voice) const;
  /// Whether the stream slot is sounding.
  bool streamPlaying() const { return stream_ && streamActive_; }
  /// Stops every channel and the stream, and lets go of every channel's samples.
  void stopAll();
  /// Lets go of the samples of channels that have finished (so a clip's memory can be freed).
  void releaseFinished();
  /// Mixes the next frames samples into out. Never allocates or frees.
  void pull(int16_t* out, size_t frames);

 private:
  struct Voice {
    Samples samples;
    size_t position = 0;
    float gain = 1;
    float target = 1;
    bool loop = false;
    bool active = false;
  };
  int voiceId(int slot);
  /// Adds n samples of a channel into acc, ending it at its clip's end unless it loops.
  static void mixChannel(Voice& v, float* acc, size_t n);
  /// Moves gain one step toward target.
  static float ramp(float gain, float target);

  Voice channels_[kChannels];
  uint32_t serial_[kChannels + 1] = {};
  WavStream* stream_ = nullptr;
  float streamGain_ = 1;
  float streamTarget_ = 1;
  bool streamActive_ = false;
};

}  // namespace engine
