#include "engine/audio/WavDecode.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <memory>

namespace engine {

bool drainConverter(SDL_AudioStream* conv, SDL_AudioFormat format, int channels, int rate) {
  // A fifth of a second of silence, and never less than 4096 frames, is wider than the filter at
  // any rate.
  const size_t frames = std::max<size_t>(4096, static_cast<size_t>(rate) / 5);
  const size_t bytes = frames * static_cast<size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
  const std::vector<unsigned char> silence(bytes, format == AUDIO_U8 ? 0x80 : 0);
  return SDL_AudioStreamPut(conv, silence.data(), static_cast<int>(bytes)) == 0 && SDL_AudioStreamFlush(conv) == 0;
}

namespace {

uint32_t le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

std::string megabytes(uint64_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB"; }

// Format tags whose samples decode to a different size than they are stored in.
constexpr uint16_t kMsAdpcm = 0x0002, kALaw = 0x0006, kMuLaw = 0x0007, kImaAdpcm = 0x0011;

}  // namespace

bool checkWavHeader(const unsigned char* bytes, size_t size, std::string& err) {
  if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    err = "not a WAV file (no RIFF/WAVE header)";
    return false;
  }
  const uint64_t riff = le32(bytes + 4);
  if (riff + 8 > size) {
    err = "the RIFF header declares " + std::to_string(riff) + " bytes, but the file holds " + std::to_string(size - 8);
    return false;
  }
  // The decoder sizes its buffers from these fields, so each is held to what the file can back.
  const unsigned char* fmt = nullptr;
  uint32_t fmtSize = 0, dataSize = 0;
  uint64_t factFrames = 0;
  bool haveData = false;
  // Bytes after the RIFF's own length are not the sound's; they are left unread, as the decoder does.
  const size_t end = static_cast<size_t>(riff + 8);
  size_t at = 12;
  while (at + 8 <= end) {
    const uint32_t chunk = le32(bytes + at + 4);
    const char* id = reinterpret_cast<const char*>(bytes + at);
    if (chunk > end - at - 8) {
      err = "the '" + std::string(id, 4) + "' chunk at byte " + std::to_string(at) + " declares " +
            std::to_string(chunk) + " bytes, but only " + std::to_string(end - at - 8) + " follow";
      return false;
    }
    if (std::memcmp(id, "fmt ", 4) == 0 && !fmt) {
      fmt = bytes + at + 8;
      fmtSize = chunk;
    } else if (std::memcmp(id, "data", 4) == 0 && !haveData) {
      haveData = true;
      dataSize = chunk;
    } else if (std::memcmp(id, "fact", 4) == 0 && chunk >= 4) {
      factFrames = le32(bytes + at + 8);
    }
    at += 8 + static_cast<size_t>(chunk) + (chunk & 1u);
  }
  if (!fmt || fmtSize < 16) {
    err = fmt ? "the format chunk is " + std::to_string(fmtSize) + " bytes, fewer than 16" : "no format chunk";
    return false;
  }
  const uint16_t tag = le16(fmt);
  const uint64_t channels = le16(fmt + 2);
  const uint64_t rate = le32(fmt + 4);
  const uint64_t blockAlign = le16(fmt + 12);
  const uint64_t bits = le16(fmt + 14);
  if (channels == 0 || rate == 0 || blockAlign == 0) {
    err = "the format chunk declares " + std::to_string(channels) + " channels at " + std::to_string(rate) +
          " Hz in blocks of " + std::to_string(blockAlign) + " bytes";
    return false;
  }
  // SDL's resampler sizes its filter from the ratio of the rates; past the fastest rate any
  // recording uses it overflows its own arithmetic.
  if (rate > kMostSampleRate) {
    err = "the format chunk declares a rate of " + std::to_string(rate) + " Hz, more than " +
          std::to_string(kMostSampleRate);
    return false;
  }
  // Frames the stored samples make, and the bytes a sample takes once decoded (24-bit becomes 32).
  uint64_t frames = dataSize / blockAlign;
  uint64_t decodedSampleBytes = bits <= 8 ? 1 : bits <= 16 ? 2 : 4;
  if (tag == kMsAdpcm || tag == kImaAdpcm) {
    const uint64_t perBlock = fmtSize >= 20 ? le16(fmt + 18) : 0;
    frames = (dataSize + blockAlign - 1) / blockAlign * perBlock;
    decodedSampleBytes = 2;
  } else if (tag == kALaw || tag == kMuLaw) {
    frames = dataSize / channels;
    decodedSampleBytes = 2;
  }
  // A fact chunk's length is another size the decoder may take at its word.
  frames = std::max(frames, factFrames);
  const uint64_t decoded = frames * channels * decodedSampleBytes;
  const uint64_t mixed = mixFrames(frames, static_cast<int>(std::min<uint64_t>(rate, 1u << 30))) * sizeof(int16_t);
  if (decoded > kMostSampleBytes || mixed > kMostSampleBytes) {
    err = "its header asks for " + megabytes(std::max(decoded, mixed)) + " of samples (" + std::to_string(frames) +
          " frames of " + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz), more than " +
          megabytes(kMostSampleBytes);
    return false;
  }
  return true;
}

bool decodeWav(const std::string& file, std::vector<int16_t>& out, std::string& err) {
  out.clear();
  // The whole file is read first, so its header can be checked against its length before the
  // decoder allocates anything on the header's word.
  std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) {
    err = std::string("cannot open the file (") + std::strerror(errno) + ")";
    return false;
  }
  std::vector<unsigned char> whole;
  unsigned char chunk[65536];
  size_t read = 0;
  while ((read = std::fread(chunk, 1, sizeof chunk, in.get())) > 0) {
    whole.insert(whole.end(), chunk, chunk + read);
    if (whole.size() > kMostSampleBytes + (1u << 20)) {
      err = "the file is larger than " + megabytes(kMostSampleBytes) + " of samples";
      return false;
    }
  }
  if (std::ferror(in.get())) {
    err = "cannot read the file";
    return false;
  }
  if (!checkWavHeader(whole.data(), whole.size(), err)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(whole.data(), static_cast<int>(whole.size()));
  if (!rw) {
    err = std::string("cannot read the file (") + SDL_GetError() + ")";
    return false;
  }
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &data, &bytes)) {
    err = SDL_GetError();
    return false;
  }
  // One converter for every source layout: it mixes channels down, resamples and changes the
  // sample type in one pass, the same way the streamed clips are converted as they play.
  SDL_AudioStream* conv = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kMixRate);
  if (!conv) {
    err = std::string("cannot convert its samples (") + SDL_GetError() + ")";
    SDL_FreeWAV(data);
    return false;
  }
  const uint32_t frameBytes = spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8u);
  const uint64_t frames = mixFrames(frameBytes ? bytes / frameBytes : 0, spec.freq);
  const bool put = SDL_AudioStreamPut(conv, data, static_cast<int>(bytes)) == 0 &&
                   drainConverter(conv, spec.format, spec.channels, spec.freq);
  SDL_FreeWAV(data);
  if (!put) {
    err = std::string("cannot convert its samples (") + SDL_GetError() + ")";
    SDL_FreeAudioStream(conv);
    return false;
  }
  const size_t available = static_cast<size_t>(SDL_AudioStreamAvailable(conv)) / sizeof(int16_t);
  out.resize(static_cast<size_t>(std::min<uint64_t>(available, frames)));
  const int got = out.empty() ? 0 : SDL_AudioStreamGet(conv, out.data(), static_cast<int>(out.size() * sizeof(int16_t)));
  SDL_FreeAudioStream(conv);
  if (got < 0) {
    err = std::string("cannot convert its samples (") + SDL_GetError() + ")";
    out.clear();
    return false;
  }
  out.resize(static_cast<size_t>(got) / sizeof(int16_t));
  out.shrink_to_fit();
  return true;
}

}  // namespace engine
