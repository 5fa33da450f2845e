#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The one format every clip is mixed in: mono, signed 16-bit, at this rate.
constexpr int kMixRate = 44100;

/// Lets a converter to the mix format give out its last samples: SDL's resampler holds back a
/// filter's width of them, which a flush alone does not release, so silence follows the sound
/// in; the caller keeps only the samples the sound's length accounts for. False with SDL's error set.
bool drainConverter(SDL_AudioStream* conv, SDL_AudioFormat format, int channels, int rate);

/// Samples at the mix rate that frames at rate last.
inline uint64_t mixFrames(uint64_t frames, int rate) {
  return rate > 0 ? (frames * kMixRate + static_cast<uint64_t>(rate) / 2) / static_cast<uint64_t>(rate) : 0;
}

/// Fastest sample rate a sound may declare.
constexpr uint64_t kMostSampleRate = 384000;

/// Most bytes of samples a sound may ask for, decoded or at the mix rate.
constexpr uint64_t kMostSampleBytes = 64ull << 20;

/// Checks a WAV file's header against its length before a decoder sees it: every chunk's declared
/// size within the file, a readable format chunk, and no more than kMostSampleBytes of samples
/// asked for once decoded and once at the mix rate. False with a reason naming the field.
bool checkWavHeader(const unsigned char* bytes, size_t size, std::string& err);

/// Decodes a whole WAV file (any layout SDL reads: 8/16/24/32-bit PCM, float, A/mu-law, ADPCM; any
/// channel count, mixed down to mono; any rate, resampled) into mono 16-bit samples at kMixRate;
/// false with a reason in err when the file cannot be read, fails checkWavHeader or cannot be decoded.
bool decodeWav(const std::string& file, std::vector<int16_t>& out, std::string& err);

}  // namespace engine
