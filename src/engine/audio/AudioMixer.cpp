#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/WavStream.h"

namespace engine {
namespace {

// A voice id packs the slot with the slot's play serial, so a source whose sound has finished
// never stops or reads the sound that took its slot afterwards.
constexpr uint32_t kSerialMask = 0x00FFFFFF;
constexpr uint32_t kSlots = AudioMixer::kChannels + 1;
// Frames mixed at a time: the float accumulator lives on the audio thread's stack.
constexpr size_t kBlock = 256;
// A volume change takes about 6 ms (256 samples) from silence to full, short enough to feel
// immediate and long enough not to click.
constexpr float kGainStep = 1.0f / 256;

float clampVolume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

int AudioMixer::voiceId(int slot) {
  serial_[slot] = (serial_[slot] + 1) & kSerialMask;
  return static_cast<int>(serial_[slot] * kSlots + static_cast<uint32_t>(slot) + 1);
}

int AudioMixer::play(Samples samples, float volume, bool loop) {
  if (!samples || samples->empty()) return 0;
  for (int ch = 0; ch < kChannels; ++ch) {
    Voice& v = channels_[ch];
    if (v.active) continue;
    v.samples = std::move(samples);
    v.position = 0;
    // A new sound starts at its volume at once: a ramp would soften its attack.
    v.gain = v.target = clampVolume(volume);
    v.loop = loop;
    v.active = true;
    return voiceId(ch);
  }
  return 0;
}

int AudioMixer::playStream(WavStream* stream, float volume) {
  stream_ = stream;
  streamGain_ = streamTarget_ = clampVolume(volume);
  streamActive_ = stream != nullptr;
  return stream ? voiceId(kStreamSlot) : 0;
}

int AudioMixer::slotOf(int voice) const {
  if (voice <= 0) return -1;
  const uint32_t v = static_cast<uint32_t>(voice - 1);
  const int slot = static_cast<int>(v % kSlots);
  return serial_[slot] == v / kSlots ? slot : -1;
}

void AudioMixer::stop(int voice) {
  const int slot = slotOf(voice);
  if (slot == kStreamSlot) {
    stream_ = nullptr;
    streamActive_ = false;
  } else if (slot >= 0) {
    channels_[slot].active = false;
    channels_[slot].samples.reset();
  }
}

void AudioMixer::setVolume(int voice, float volume) {
  const int slot = slotOf(voice);
  if (slot == kStreamSlot) streamTarget_ = clampVolume(volume);
  else if (slot >= 0) channels_[slot].target = clampVolume(volume);
}

bool AudioMixer::isPlaying(int voice) const {
  const int slot = slotOf(voice);
  if (slot == kStreamSlot) return streamPlaying();
  return slot >= 0 && channels_[slot].active;
}

void AudioMixer::stopAll() {
  for (Voice& v : channels_) {
    v.active = false;
    v.samples.reset();
  }
  stream_ = nullptr;
  streamActive_ = false;
}

void AudioMixer::releaseFinished() {
  for (Voice& v : channels_)
    if (!v.active) v.samples.reset();
}

float AudioMixer::ramp(float gain, float target) {
  if (gain < target) return std::min(target, gain + kGainStep);
  return std::max(target, gain - kGainStep);
}

void AudioMixer::mixChannel(Voice& v, float* acc, size_t n) {
  const std::vector<int16_t>& s = *v.samples;
  const size_t length = s.size();
  for (size_t i = 0; i < n; ++i) {
    if (v.position >= length) {
      if (!v.loop) break;
      v.position = 0;
    }
    if (v.gain != v.target) v.gain = ramp(v.gain, v.target);
    acc[i] += static_cast<float>(s[v.position++]) * v.gain;
  }
  // Ended as soon as its last sample is out, so isPlaying turns false with the sound. The samples
  // stay held: freeing them here would free memory on the audio thread.
  if (!v.loop && v.position >= length) v.active = false;
}

void AudioMixer::pull(int16_t* out, size_t frames) {
  float acc[kBlock];
  int16_t streamed[kBlock];
  while (frames > 0) {
    const size_t n = std::min(frames, kBlock);
    std::fill(acc, acc + n, 0.0f);
    for (Voice& v : channels_)
      if (v.active) mixChannel(v, acc, n);
    if (stream_ && streamActive_) {
      const size_t got = stream_->read(streamed, n);
      for (size_t i = 0; i < got; ++i) {
        if (streamGain_ != streamTarget_) streamGain_ = ramp(streamGain_, streamTarget_);
        acc[i] += static_cast<float>(streamed[i]) * streamGain_;
      }
      // Short of samples and not at the end is a late feeder: the gap is silence, the music goes on.
      if (got < n && stream_->finished()) streamActive_ = false;
    }
    // Loud overlaps saturate at the sample range rather than wrapping around.
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<int16_t>(std::lrint(std::clamp(acc[i], -32768.0f, 32767.0f)));
    out += n;
    frames -= n;
  }
}

}  // namespace engine
