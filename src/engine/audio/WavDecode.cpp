#include "engine/audio/WavDecode.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

bool drainConverter(SDL_AudioStream* conv, SDL_AudioFormat format, int channels, int rate) {
  // A fifth of a second of silence, and never less than 4096 frames, is wider than the filter at
  // any rate.
  const size_t frames = std::max<size_t>(4096, static_cast<size_t>(rate) / 5);
  const size_t bytes = frames * static_cast<size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
  const std::vector<unsigned char> silence(bytes, format == AUDIO_U8 ? 0x80 : 0);
  return SDL_AudioStreamPut(conv, silence.data(), static_cast<int>(bytes)) == 0 && SDL_AudioStreamFlush(conv) == 0;
}

bool decodeWav(const std::string& file, std::vector<int16_t>& out, std::string& err) {
  out.clear();
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    err = std::string("cannot open the file (") + SDL_GetError() + ")";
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
