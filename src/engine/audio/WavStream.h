#pragma once
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/WavInfo.h"

namespace engine {

/// A long WAV clip played from its file: a feeder thread reads and converts it a block at a time
/// into a ring of mix-format samples (see WavDecode.h), and the audio callback takes them out.
/// One thread may call fill() and one other thread read(); neither blocks the other.
class WavStream {
 public:
  /// Samples the ring holds by default: about 0.74 s at the mix rate.
  static constexpr size_t kRingFrames = size_t(1) << 15;
  /// Opens file and fills the ring once; null with a reason in err when the file cannot be streamed.
  /// ringFrames is rounded up to a power of two.
  static std::unique_ptr<WavStream> open(const std::string& file, bool loop, std::string& err,
                                         size_t ringFrames = kRingFrames);
  ~WavStream();
  WavStream(const WavStream&) = delete;
  WavStream& operator=(const WavStream&) = delete;

  /// Feeder side: reads and converts until the ring is full or the file has ended.
  void fill();
  /// Consumer side: moves up to frames samples into out; returns how many. Never blocks or allocates.
  size_t read(int16_t* out, size_t frames);
  /// Whether the file has ended (never for a looping stream) and every sample has been read.
  bool finished() const;
  /// Samples waiting in the ring.
  size_t buffered() const;
  /// The file it plays.
  const std::string& file() const { return file_; }

 private:
  WavStream() = default;
  /// Appends converted samples to the ring (the caller checked the room).
  void push(const int16_t* samples, size_t count);
  /// Reads the next block of the file into the converter; false when the file gives nothing more.
  bool readBlock();

  std::string file_;
  WavInfo info_;
  bool loop_ = false;
  bool flushed_ = false;
  bool failed_ = false;
  int frameBytes_ = 0;
  uint64_t remaining_ = 0;
  uint64_t passFrames_ = 0;  ///< mix-rate samples of one pass through the file
  uint64_t produced_ = 0;    ///< mix-rate samples converted so far
  SDL_AudioFormat convFormat_ = 0;
  SDL_RWops* rw_ = nullptr;
  SDL_AudioStream* conv_ = nullptr;
  std::vector<unsigned char> raw_;
  std::vector<int32_t> widened_;
  std::vector<int16_t> converted_;
  std::vector<int16_t> ring_;
  size_t mask_ = 0;
  std::atomic<uint64_t> written_{0};
  std::atomic<uint64_t> taken_{0};
  std::atomic<bool> ended_{false};
};

}  // namespace engine
