#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/PlayHistory.h"

namespace engine {

/// The SDL_mixer calls the engine makes, bound when the library is first loaded. The game does
/// not link the mixer: it and the codec libraries it pulls in load after the first frame, when
/// the sound device opens, so they cost start-up nothing.
struct MixerLibrary {
  int(SDLCALL* OpenAudio)(int, Uint16, int, int) = nullptr;
  void(SDLCALL* CloseAudio)() = nullptr;
  void(SDLCALL* Quit)() = nullptr;
  int(SDLCALL* AllocateChannels)(int) = nullptr;
  int(SDLCALL* QuerySpec)(int*, Uint16*, int*) = nullptr;
  Mix_Chunk*(SDLCALL* LoadWAV_RW)(SDL_RWops*, int) = nullptr;
  void(SDLCALL* FreeChunk)(Mix_Chunk*) = nullptr;
  int(SDLCALL* PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
  int(SDLCALL* HaltChannel)(int) = nullptr;
  int(SDLCALL* Volume)(int, int) = nullptr;
  int(SDLCALL* Playing)(int) = nullptr;
  Mix_Music*(SDLCALL* LoadMUS)(const char*) = nullptr;
  void(SDLCALL* FreeMusic)(Mix_Music*) = nullptr;
  int(SDLCALL* PlayMusic)(Mix_Music*, int) = nullptr;
  int(SDLCALL* HaltMusic)() = nullptr;
  int(SDLCALL* VolumeMusic)(int) = nullptr;
  int(SDLCALL* PlayingMusic)() = nullptr;

  /// Loads the library (once); null with a message when it or one of its calls is missing.
  static const MixerLibrary* load(std::string& error);
  /// The library if it has been loaded, else null (never loads it).
  static const MixerLibrary* loaded();
  /// Whether a loaded mixer has its device open.
  static bool open();
  /// Decodes a WAV (or OGG) file into a chunk of the open mixer; null with SDL's error set.
  static Mix_Chunk* loadChunk(const char* file);
};

/// Sound through SDL_mixer (44.1 kHz stereo, 32 channels, and one stream for a streamed clip:
/// starting another streamed clip ends the one before); also records what played.
class MixerAudio : public AudioDevice {
 public:
  static constexpr int kChannels = 32;
  /// The voice slot of the stream, after the channels.
  static constexpr int kStreamSlot = kChannels;

  /// Takes over a mixer opened by openMixerAudio; closes it when destroyed.
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  int play(const AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  void setVolume(int voice, float volume) override;
  bool isPlaying(int voice) const override;
  void advance(double seconds) override { clock_ += seconds; }
  const std::vector<PlayRecord>& history() const override { return history_.records(); }

 private:
  /// The slot (a channel, or the stream) a voice still owns, or -1 when another play has taken
  /// it since.
  int channelOf(int voice) const;
  /// Starts a streamed clip on the stream slot; returns the slot or -1.
  int playStream(const AudioClip& clip, bool loop);
  /// Ends the stream and frees its decoder.
  void closeStream();
  uint32_t serial_[kChannels + 1] = {};
  Mix_Music* stream_ = nullptr;
  double clock_ = 0;
  PlayHistory history_;
};

}  // namespace engine
