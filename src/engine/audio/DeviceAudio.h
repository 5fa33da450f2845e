#pragma once
#include <SDL.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/PlayHistory.h"

namespace engine {

class WavStream;

/// Sound through SDL's audio device: 44.1 kHz mono 16-bit, mixed by an AudioMixer in the device's
/// callback (32 channels, and one stream for a streamed clip: starting another streamed clip ends
/// the one before). A feeder thread keeps the stream's ring filled; also records what played.
class DeviceAudio : public AudioDevice {
 public:
  static constexpr int kChannels = AudioMixer::kChannels;
  /// The voice slot of the stream, after the channels.
  static constexpr int kStreamSlot = AudioMixer::kStreamSlot;
  /// Samples of one device buffer.
  static constexpr int kBufferFrames = 1024;

  /// Opens the default sound device and starts it; null with the reason in err.
  static std::unique_ptr<DeviceAudio> open(std::string& err);
  /// Closes the device, stops the feeder and frees every clip's decoded samples.
  ~DeviceAudio() override;
  DeviceAudio(const DeviceAudio&) = delete;
  DeviceAudio& operator=(const DeviceAudio&) = delete;

  int play(const AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  void setVolume(int voice, float volume) override;
  bool isPlaying(int voice) const override;
  void advance(double seconds) override { clock_ += seconds; }
  const std::vector<PlayRecord>& history() const override { return history_.records(); }
  /// Samples the device has taken from the mix since it opened; lets a caller wait for the
  /// device to have played a stretch, however slowly a loaded machine runs its callback.
  uint64_t framesMixed() const { return framesMixed_.load(std::memory_order_relaxed); }

 private:
  DeviceAudio();
  static void SDLCALL callback(void* self, Uint8* out, int bytes);
  /// The feeder thread: refills the stream's ring whenever the callback has taken from it.
  void feed();
  /// Starts a streamed clip on the stream slot; returns its voice id or 0.
  int playStream(const AudioClip& clip, float volume, bool loop);
  /// Ends the stream (the callback no longer reads it) and lets the feeder drop it.
  void dropStream();

  SDL_AudioDeviceID device_ = 0;
  AudioMixer mixer_;
  // The stream playing, held here and by the feeder; the mixer only points at it.
  std::shared_ptr<WavStream> stream_;
  std::mutex feedMutex_;
  std::shared_ptr<WavStream> feeding_;
  SDL_sem* wake_ = nullptr;
  std::atomic<bool> quit_{false};
  std::atomic<uint64_t> framesMixed_{0};
  std::thread feeder_;
  double clock_ = 0;
  PlayHistory history_;
};

}  // namespace engine
