/*
 * Turns a WAV file into mono samples at the mix rate, a block at a time: fill() has readBlock()
 * put file bytes into the SDL converter, takes the result out and pushes it into a ring that
 * read() empties. One thread may fill while another reads without a lock, because written_ changes
 * only in push() and taken_ only in read(). open() checks the file and does the first fill; after
 * that fill() has to be called again as the ring drains.
 */
#include "engine/audio/WavStream.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/audio/WavDecode.h"

namespace engine {
namespace {

constexpr size_t kBlockBytes = 8192;
constexpr size_t kConvertedSamples = 2048;

// The SDL sample type of a WAV encoding the stream converts itself, or 0 when it cannot. 24-bit
// samples are widened to 32 bits first: SDL's converter has no 24-bit type.
SDL_AudioFormat streamFormat(const WavInfo& info) {
  if (info.encoding == 1) {
    switch (info.bitsPerSample) {
      case 8: return AUDIO_U8;
      case 16: return AUDIO_S16LSB;
      case 24:
      case 32: return AUDIO_S32LSB;
      default: return 0;
    }
  }
  if (info.encoding == 3 && info.bitsPerSample == 32) return AUDIO_F32LSB;
  return 0;
}

}  // namespace

// On an early return s destroys the half-built stream, and its destructor releases whichever of
// the converter and the file were already opened.
std::unique_ptr<WavStream> WavStream::open(const std::string& file, bool loop, std::string& err, size_t ringFrames) {
  std::unique_ptr<WavStream> s(new WavStream);
  s->file_ = file;
  s->loop_ = loop;
  if (!readWavInfo(file, s->info_, err)) return nullptr;
  const SDL_AudioFormat format = streamFormat(s->info_);
  if (!format) {
    err = "a long clip must be PCM (8, 16, 24 or 32 bits) or 32-bit float; it is encoding " +
          std::to_string(s->info_.encoding) + " with " + std::to_string(s->info_.bitsPerSample) + " bits";
    return nullptr;
  }
  s->frameBytes_ = s->info_.channels * s->info_.bitsPerSample / 8;
  // Samples must be packed without padding: 24-bit stereo needs blocks of 6 bytes, so 24-bit
  // samples stored in 4 bytes each are refused.
  if (s->info_.blockAlign != s->frameBytes_) {
    err = "its block size (" + std::to_string(s->info_.blockAlign) + " bytes) does not match " +
          std::to_string(s->info_.channels) + " channel(s) of " + std::to_string(s->info_.bitsPerSample) + " bits";
    return nullptr;
  }
  s->convFormat_ = format;
  s->conv_ = SDL_NewAudioStream(format, static_cast<Uint8>(s->info_.channels), s->info_.sampleRate, AUDIO_S16SYS, 1,
                                kMixRate);
  if (!s->conv_) {
    err = std::string("cannot convert its samples (") + SDL_GetError() + ")";
    return nullptr;
  }
  s->rw_ = SDL_RWFromFile(file.c_str(), "rb");
  if (!s->rw_ || SDL_RWseek(s->rw_, static_cast<Sint64>(s->info_.dataOffset), RW_SEEK_SET) < 0) {
    err = std::string("cannot open the file (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Whole sample frames only: a cut-off last frame is dropped.
  s->remaining_ = s->info_.dataBytes - s->info_.dataBytes % static_cast<uint64_t>(s->frameBytes_);
  s->passFrames_ = mixFrames(s->remaining_ / static_cast<uint64_t>(s->frameBytes_), s->info_.sampleRate);
  // The size is rounded up to a power of two so that masking a running count gives its ring index:
  // a ringFrames of 5000 makes 8192 slots and a mask of 8191.
  size_t cap = 1;
  while (cap < std::max<size_t>(ringFrames, 64)) cap <<= 1;
  s->ring_.assign(cap, 0);
  s->mask_ = cap - 1;
  // A block holds whole frames: with 6-byte frames it is 8190 bytes, which widen to 2730 samples.
  s->raw_.resize(kBlockBytes - kBlockBytes % static_cast<size_t>(s->frameBytes_));
  if (s->info_.bitsPerSample == 24) s->widened_.resize(s->raw_.size() / 3);
  s->converted_.resize(kConvertedSamples);
  // The first samples are there before the stream is handed to the callback, so a new clip
  // starts at once rather than after the feeder's next turn.
  s->fill();
  return s;
}

WavStream::~WavStream() {
  if (conv_) SDL_FreeAudioStream(conv_);
  if (rw_) SDL_RWclose(rw_);
}

// Both counts keep running instead of wrapping at the ring's size, so their difference tells a
// full ring from an empty one.
size_t WavStream::buffered() const {
  return static_cast<size_t>(written_.load(std::memory_order_acquire) - taken_.load(std::memory_order_acquire));
}

// The order matters: fill() sets ended_ after its last push, so once it reads as true the count
// taken next includes every sample.
bool WavStream::finished() const { return ended_.load(std::memory_order_acquire) && buffered() == 0; }

// Relies on fill() limiting count to the free room; more would overwrite samples not yet read.
void WavStream::push(const int16_t* samples, size_t count) {
  uint64_t w = written_.load(std::memory_order_relaxed);
  for (size_t i = 0; i < count; ++i) ring_[(w + i) & mask_] = samples[i];
  // Published after the copy, so a reader that sees the new count also sees the samples.
  written_.store(w + count, std::memory_order_release);
}

// Returns fewer than frames when the ring runs short, leaving the rest of out untouched.
size_t WavStream::read(int16_t* out, size_t frames) {
  const uint64_t t = taken_.load(std::memory_order_relaxed);
  const size_t n = std::min(frames, static_cast<size_t>(written_.load(std::memory_order_acquire) - t));
  for (size_t i = 0; i < n; ++i) out[i] = ring_[(t + i) & mask_];
  taken_.store(t + n, std::memory_order_release);
  return n;
}

// True when a block went into the converter; false at the end of the sound or on an error, which
// also sets failed_ so that fill() stops asking.
bool WavStream::readBlock() {
  if (remaining_ == 0 && loop_ && info_.dataBytes >= static_cast<uint64_t>(frameBytes_)) {
    // Back to the first sample without flushing the converter, so the seam resamples smoothly.
    if (SDL_RWseek(rw_, static_cast<Sint64>(info_.dataOffset), RW_SEEK_SET) < 0) {
      logWarning("audio: '", file_, "': cannot go back to its start (", SDL_GetError(), "); the music stops");
      failed_ = true;
      return false;
    }
    remaining_ = info_.dataBytes - info_.dataBytes % static_cast<uint64_t>(frameBytes_);
  }
  if (remaining_ == 0) return false;
  const size_t want = static_cast<size_t>(std::min<uint64_t>(remaining_, raw_.size()));
  size_t got = SDL_RWread(rw_, raw_.data(), 1, want);
  got -= got % static_cast<size_t>(frameBytes_);
  if (got == 0) {
    logWarning("audio: '", file_, "': its samples stop short (", SDL_GetError(), "); the music stops");
    failed_ = true;
    return false;
  }
  remaining_ -= got;
  const void* data = raw_.data();
  int bytes = static_cast<int>(got);
  if (info_.bitsPerSample == 24) {
    const size_t count = got / 3;
    for (size_t i = 0; i < count; ++i) {
      const unsigned char* p = &raw_[i * 3];
      // The three bytes go to the top of the 32-bit word, which keeps sign and scale: FF FF FF
      // (-1) becomes 0xFFFFFF00, or -256.
      widened_[i] = static_cast<int32_t>((uint32_t(p[0]) << 8) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 24));
    }
    data = widened_.data();
    bytes = static_cast<int>(count * sizeof(int32_t));
  }
  if (SDL_AudioStreamPut(conv_, data, bytes) != 0) {
    logWarning("audio: '", file_, "': cannot convert its samples (", SDL_GetError(), "); the music stops");
    failed_ = true;
    return false;
  }
  return true;
}

// Each turn prefers samples the converter already has, then reads another block, then drains the
// converter once, and ends the stream when none of these gives anything. A full ring returns early
// and the next call carries on from there.
void WavStream::fill() {
  if (ended_.load(std::memory_order_relaxed)) return;
  for (;;) {
    const size_t room = ring_.size() - buffered();
    if (room == 0) return;
    const int available = SDL_AudioStreamAvailable(conv_);
    // Past the end of a pass only the resampler's padding is left: it is not part of the sound.
    const size_t left = loop_ ? converted_.size() : static_cast<size_t>(passFrames_ - produced_);
    if (available >= static_cast<int>(sizeof(int16_t)) && left > 0) {
      // Taking no more than room keeps push() within the ring, and left cuts a clip that doesn't
      // loop at exactly passFrames_ samples.
      const size_t want = std::min({room, converted_.size(), left, static_cast<size_t>(available) / sizeof(int16_t)});
      const int got = SDL_AudioStreamGet(conv_, converted_.data(), static_cast<int>(want * sizeof(int16_t)));
      if (got > 0) {
        push(converted_.data(), static_cast<size_t>(got) / sizeof(int16_t));
        produced_ += static_cast<uint64_t>(got) / sizeof(int16_t);
        continue;
      }
    }
    if (!failed_ && readBlock()) continue;
    if (!flushed_) {
      // The converter holds back a few samples for its filter; silence after the end lets them out.
      flushed_ = true;
      if (!drainConverter(conv_, convFormat_, info_.channels, info_.sampleRate))
        logWarning("audio: '", file_, "': cannot convert its last samples (", SDL_GetError(), ")");
      // Goes round again to collect what the drain released; with flushed_ set, the next time
      // nothing is left ends the stream.
      continue;
    }
    ended_.store(true, std::memory_order_release);
    return;
  }
}

}  // namespace engine
