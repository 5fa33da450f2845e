#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_loadso.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

// A voice id packs the channel with the channel's play serial, so a source whose sound has
// finished never stops or reads the sound that took its channel afterwards.
constexpr uint32_t kSerialMask = 0x00FFFFFF;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The file names the library goes by on the platforms the game ships on.
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib",
                                         "SDL2_mixer.dll"};

MixerLibrary g_library;
bool g_loaded = false;

template <class F>
bool bind(void* handle, const char* name, F& fn, std::string& missing) {
  fn = reinterpret_cast<F>(SDL_LoadFunction(handle, name));
  if (!fn && missing.empty()) missing = name;
  return fn != nullptr;
}

const MixerLibrary& mixer() { return g_library; }

}  // namespace

const MixerLibrary* MixerLibrary::load(std::string& error) {
  if (g_loaded) return &g_library;
  void* handle = nullptr;
  for (const char* name : kLibraryNames)
    if ((handle = SDL_LoadObject(name))) break;
  if (!handle) {
    error = std::string("cannot load SDL_mixer (") + SDL_GetError() + ")";
    return nullptr;
  }
  MixerLibrary m;
  std::string missing;
  bind(handle, "Mix_OpenAudio", m.OpenAudio, missing);
  bind(handle, "Mix_CloseAudio", m.CloseAudio, missing);
  bind(handle, "Mix_Quit", m.Quit, missing);
  bind(handle, "Mix_AllocateChannels", m.AllocateChannels, missing);
  bind(handle, "Mix_QuerySpec", m.QuerySpec, missing);
  bind(handle, "Mix_LoadWAV_RW", m.LoadWAV_RW, missing);
  bind(handle, "Mix_FreeChunk", m.FreeChunk, missing);
  bind(handle, "Mix_PlayChannelTimed", m.PlayChannelTimed, missing);
  bind(handle, "Mix_HaltChannel", m.HaltChannel, missing);
  bind(handle, "Mix_Volume", m.Volume, missing);
  bind(handle, "Mix_Playing", m.Playing, missing);
  bind(handle, "Mix_LoadMUS", m.LoadMUS, missing);
  bind(handle, "Mix_FreeMusic", m.FreeMusic, missing);
  bind(handle, "Mix_PlayMusic", m.PlayMusic, missing);
  bind(handle, "Mix_HaltMusic", m.HaltMusic, missing);
  bind(handle, "Mix_VolumeMusic", m.VolumeMusic, missing);
  bind(handle, "Mix_PlayingMusic", m.PlayingMusic, missing);
  if (!missing.empty()) {
    error = "SDL_mixer lacks " + missing;
    SDL_UnloadObject(handle);
    return nullptr;
  }
  // The library stays loaded for the rest of the run: chunks and the device may outlive a mixer.
  g_library = m;
  g_loaded = true;
  return &g_library;
}

const MixerLibrary* MixerLibrary::loaded() { return g_loaded ? &g_library : nullptr; }

bool MixerLibrary::open() { return g_loaded && g_library.QuerySpec(nullptr, nullptr, nullptr) != 0; }

Mix_Chunk* MixerLibrary::loadChunk(const char* file) {
  if (!open()) return nullptr;
  SDL_RWops* rw = SDL_RWFromFile(file, "rb");
  return rw ? g_library.LoadWAV_RW(rw, 1) : nullptr;
}

MixerAudio::MixerAudio() { mixer().AllocateChannels(kChannels); }

MixerAudio::~MixerAudio() {
  mixer().HaltChannel(-1);
  closeStream();
  AudioClip::releaseAllChunks();
  mixer().CloseAudio();
  mixer().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::play(const AudioClip& clip, float volume, bool loop) {
  history_.record(clip.name, clock_, volume, loop);
  int ch = -1;
  if (clip.streamed) {
    ch = playStream(clip, loop);
    if (ch >= 0) mixer().VolumeMusic(mixVolume(volume));
  } else {
    // A clip loaded before the mixer opened gets its samples on its first play.
    if (!clip.chunk && !clip.path.empty())
      const_cast<AudioClip&>(clip).chunk = MixerLibrary::loadChunk(clip.path.c_str());
    if (!clip.chunk) return 0;
    ch = mixer().PlayChannelTimed(-1, static_cast<Mix_Chunk*>(clip.chunk), loop ? -1 : 0, -1);
    if (ch < 0 || ch >= kChannels) return 0;
    mixer().Volume(ch, mixVolume(volume));
  }
  if (ch < 0) return 0;
  serial_[ch] = (serial_[ch] + 1) & kSerialMask;
  return static_cast<int>(serial_[ch] * (kChannels + 1) + static_cast<uint32_t>(ch) + 1);
}

int MixerAudio::playStream(const AudioClip& clip, bool loop) {
  closeStream();
  stream_ = mixer().LoadMUS(clip.path.c_str());
  if (!stream_) {
    logWarning("audio: cannot stream '", clip.path, "': ", SDL_GetError());
    return -1;
  }
  // One pass is 1 (0 meant no pass at all in older releases of the mixer).
  if (mixer().PlayMusic(stream_, loop ? -1 : 1) != 0) {
    logWarning("audio: cannot play '", clip.path, "': ", SDL_GetError());
    closeStream();
    return -1;
  }
  return kStreamSlot;
}

void MixerAudio::closeStream() {
  if (!stream_) return;
  mixer().HaltMusic();
  mixer().FreeMusic(stream_);
  stream_ = nullptr;
}

int MixerAudio::channelOf(int voice) const {
  if (voice <= 0) return -1;
  uint32_t v = static_cast<uint32_t>(voice - 1);
  int ch = static_cast<int>(v % (kChannels + 1));
  return serial_[ch] == v / (kChannels + 1) ? ch : -1;
}

void MixerAudio::stop(int voice) {
  int ch = channelOf(voice);
  if (ch == kStreamSlot) closeStream();
  else if (ch >= 0) mixer().HaltChannel(ch);
}

void MixerAudio::setVolume(int voice, float volume) {
  int ch = channelOf(voice);
  if (ch == kStreamSlot) mixer().VolumeMusic(mixVolume(volume));
  else if (ch >= 0) mixer().Volume(ch, mixVolume(volume));
}

bool MixerAudio::isPlaying(int voice) const {
  int ch = channelOf(voice);
  if (ch == kStreamSlot) return stream_ && mixer().PlayingMusic() != 0;
  return ch >= 0 && mixer().Playing(ch) != 0;
}

bool openMixerAudio(std::string& err) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    err = SDL_GetError();
    logWarning("audio: no sound device (", err, "); playing silently");
    return false;
  }
  const MixerLibrary* mx = MixerLibrary::load(err);
  if (!mx) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    logWarning("audio: ", err, "; playing silently");
    return false;
  }
  // No decoder library is started: the game's sounds are WAV, which the mixer reads itself.
  // Every sound is mono and nothing is panned, so the mix is mono too: each decoded clip holds
  // half the samples a stereo mix would give it, and the device spreads the one channel.
  if (mx->OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 1024) != 0) {
    err = SDL_GetError();
    mx->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    logWarning("audio: no sound device (", err, "); playing silently");
    return false;
  }
  AudioDevice::setCurrent(std::make_unique<MixerAudio>());
  return true;
}

}  // namespace engine
