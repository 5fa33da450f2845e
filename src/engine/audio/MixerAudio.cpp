#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {

// A voice id packs the channel with the channel's play serial, so a source whose sound has
// finished never stops or reads the sound that took its channel afterwards.
constexpr uint32_t kSerialMask = 0x00FFFFFF;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudio::MixerAudio() { Mix_AllocateChannels(kChannels); }

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  AudioClip::releaseAllChunks();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::play(const AudioClip& clip, float volume, bool loop) {
  history_.record(clip.name, clock_, volume, loop);
  // A clip loaded before the mixer opened gets its samples on its first play.
  if (!clip.chunk && !clip.path.empty())
    const_cast<AudioClip&>(clip).chunk = Mix_LoadWAV(clip.path.c_str());
  if (!clip.chunk) return 0;
  int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.chunk), loop ? -1 : 0);
  if (ch < 0 || ch >= kChannels) return 0;
  Mix_Volume(ch, mixVolume(volume));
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
  if (int ch = channelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void MixerAudio::setVolume(int voice, float volume) {
  if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

bool MixerAudio::isPlaying(int voice) const {
  int ch = channelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

bool openMixerAudio(std::string& err) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    err = SDL_GetError();
    logWarning("audio: no sound device (", err, "); playing silently");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    err = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    logWarning("audio: no sound device (", err, "); playing silently");
    return false;
  }
  AudioDevice::setCurrent(std::make_unique<MixerAudio>());
  return true;
}

}  // namespace engine
