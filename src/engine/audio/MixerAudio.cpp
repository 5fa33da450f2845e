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
  AudioClip::releaseAllChunks();
  mixer().CloseAudio();
  mixer().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::play(const AudioClip& clip, float volume, bool loop) {
  history_.record(clip.name, clock_, volume, loop);
  // A clip loaded before the mixer opened gets its samples on its first play.
  if (!clip.chunk && !clip.path.empty())
    const_cast<AudioClip&>(clip).chunk = MixerLibrary::loadChunk(clip.path.c_str());
  if (!clip.chunk) return 0;
  int ch = mixer().PlayChannelTimed(-1, static_cast<Mix_Chunk*>(clip.chunk), loop ? -1 : 0, -1);
  if (ch < 0 || ch >= kChannels) return 0;
  mixer().Volume(ch, mixVolume(volume));
  serial_[ch] = (serial_[ch] + 1) & kSerialMask;
  return static_cast<int>(serial_[ch] * kChannels + static_cast<uint32_t>(ch) + 1);
}

int MixerAudio::channelOf(int voice) const {
  if (voice <= 0) return -1;
  uint32_t v = static_cast<uint32_t>(voice - 1);
  int ch = static_cast<int>(v % kChannels);
  return serial_[ch] == v / kChannels ? ch : -1;
}

void MixerAudio::stop(int voice) {
  if (int ch = channelOf(voice); ch >= 0) mixer().HaltChannel(ch);
}

void MixerAudio::setVolume(int voice, float volume) {
  if (int ch = channelOf(voice); ch >= 0) mixer().Volume(ch, mixVolume(volume));
}

bool MixerAudio::isPlaying(int voice) const {
  int ch = channelOf(voice);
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
  if (mx->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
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
