#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/WavInfo.h"

namespace engine {
namespace {

// Clips, the cache and the device live in one object that is never destroyed: clips may be held
// by other static objects, and their destructors must always find the registry they unlink from.
struct AudioState {
  std::unordered_set<AudioClip*> liveClips;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> byRequest;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> byFile;
  std::unique_ptr<AudioDevice> device;
  uint32_t generation = 1;
};

AudioState& state() {
  static AudioState* s = new AudioState;
  return *s;
}

std::string soundsDir() { return AssetCache::root() + "/sounds"; }

bool mixerOpen() { return MixerLibrary::open(); }

// Seconds of sound in a decoded chunk, at the mixer's output format.
double chunkSeconds(const Mix_Chunk* chunk) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk || !mixerOpen() || !MixerLibrary::loaded()->QuerySpec(&freq, &format, &channels) || freq <= 0 ||
      channels <= 0)
    return 0;
  int bytes = SDL_AUDIO_BITSIZE(format) / 8;
  return bytes > 0 ? static_cast<double>(chunk->alen) / (double(freq) * channels * bytes) : 0;
}

std::string lowerExtension(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

std::shared_ptr<AudioClip> loadFile(const std::string& request, const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    logError("audio: no sound file '", file, "' (asked for '", request, "')");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path = file;
  clip->name = fs::path(file).stem().string();
  const std::string ext = lowerExtension(file);
  if (ext == ".wav") {
    WavInfo info;
    std::string err;
    if (!readWavInfo(file, info, err)) {
      logError("audio: '", file, "': ", err);
      return nullptr;
    }
    clip->length = info.seconds;
    // Decoded at the mixer's rate and channel count, half a minute of music holds 5 MB and more
    // than four times that while it is converted; streamed, it costs a small buffer.
    clip->streamed = info.seconds >= AudioClip::kStreamMinSeconds;
    if (mixerOpen() && !clip->streamed) clip->chunk = MixerLibrary::loadChunk(file.c_str());
  } else if (ext == ".ogg") {
    if (mixerOpen()) {
      Mix_Chunk* chunk = MixerLibrary::loadChunk(file.c_str());
      if (!chunk) {
        logError("audio: '", file, "': ", SDL_GetError());
        return nullptr;
      }
      clip->chunk = chunk;
      clip->length = chunkSeconds(chunk);
    } else {
      logWarning("audio: '", file, "': the length of an OGG clip is unknown without a mixer; taking 1 s");
      clip->length = 1.0;
    }
  } else {
    logError("audio: '", file, "' is neither a WAV nor an OGG file");
    return nullptr;
  }
  return clip;
}

}  // namespace

// ---- clips ------------------------------------------------------------------------------------

AudioClip::AudioClip() { state().liveClips.insert(this); }

AudioClip::~AudioClip() {
  // A chunk is only ever set while a mixer is open: the mixer frees them all before it closes.
  if (chunk) MixerLibrary::loaded()->FreeChunk(static_cast<Mix_Chunk*>(chunk));
  state().liveClips.erase(this);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
  namespace fs = std::filesystem;
  AudioState& s = state();
  if (auto it = s.byRequest.find(path); it != s.byRequest.end()) return it->second;

  std::string file = fs::path(path).is_absolute() ? path : soundsDir() + "/" + path;
  if (!fs::path(file).has_extension()) {
    std::error_code ec;
    for (const char* ext : {".wav", ".ogg"})
      if (fs::is_regular_file(file + ext, ec)) {
        file += ext;
        break;
      }
  }
  std::shared_ptr<AudioClip> clip;
  if (auto it = s.byFile.find(file); it != s.byFile.end()) {
    clip = it->second;
  } else {
    clip = loadFile(path, file);
    s.byFile[file] = clip;
  }
  // Failures are cached too, so a missing sound is reported once rather than on every play.
  s.byRequest[path] = clip;
  return clip;
}

void AudioClip::clearCache() {
  state().byRequest.clear();
  state().byFile.clear();
}

void AudioClip::releaseAllChunks() {
  for (AudioClip* c : state().liveClips)
    if (c->chunk) {
      MixerLibrary::loaded()->FreeChunk(static_cast<Mix_Chunk*>(c->chunk));
      c->chunk = nullptr;
    }
}

// ---- device -----------------------------------------------------------------------------------

AudioDevice& AudioDevice::current() {
  AudioState& s = state();
  if (!s.device) s.device = std::make_unique<SilentAudio>();
  return *s.device;
}

void AudioDevice::setCurrent(std::unique_ptr<AudioDevice> device) {
  AudioState& s = state();
  // The old device goes first: a mixer closes its channels before the new one opens its own.
  s.device.reset();
  s.device = device ? std::move(device) : std::make_unique<SilentAudio>();
  ++s.generation;
}

uint32_t AudioDevice::generation() { return state().generation; }

// ---- sources ----------------------------------------------------------------------------------

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour<AudioSource>(o), clip(o.clip), volume(o.volume), loop(o.loop), playOnAwake(o.playOnAwake),
      music(o.music) {}

void AudioSource::Play() {
  if (!clip) return;
  GameObject* go = gameObject();
  if (!go || !go->activeInHierarchy() || !enabled()) {
    // A source on an inactive object stays silent; OnDisable would never stop what it started.
    if (!warnedInactive_) {
      warnedInactive_ = true;
      logWarning("AudioSource: cannot play '", clip->name, "' on inactive object '", go ? go->path() : std::string("?"),
                 "'");
    }
    return;
  }
  AudioDevice& device = AudioDevice::current();
  if (voice_ && deviceGeneration_ == AudioDevice::generation()) device.stop(voice_);
  voice_ = device.play(*clip, volume, loop);
  deviceGeneration_ = AudioDevice::generation();
}

void AudioSource::Stop() {
  if (voice_ && deviceGeneration_ == AudioDevice::generation()) AudioDevice::current().stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  return voice_ && deviceGeneration_ == AudioDevice::generation() && AudioDevice::current().isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
  volume = v;
  if (isPlaying()) AudioDevice::current().setVolume(voice_, v);
}

std::string AudioSource::playingMusicClip() {
  if (!World::exists()) return "none";
  std::string name = "none";
  World::current().forEachActiveComponent([&](Component* c) {
    auto* src = dynamic_cast<AudioSource*>(c);
    if (src && src->music && src->isActiveAndEnabled() && src->isPlaying() && src->clip) {
      name = src->clip->name;
      return false;
    }
    return true;
  });
  return name;
}

void AudioSource::Awake() {
  if (playOnAwake && !clip)
    logWarning("AudioSource on '", gameObject()->path(), "' plays on awake but has no clip");
}

void AudioSource::OnEnable() {
  // A play-on-awake source starts again at every activation, so a music holder that is hidden
  // and shown again resumes its music.
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

ENGINE_INSPECT(AudioSource) {
  cls.field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("music", &AudioSource::music)
      .property(
          "clip", [](AudioSource& s) { return s.clip ? s.clip->name : std::string("none"); },
          [](AudioSource& s, const std::string& path) { s.clip = path == "none" ? nullptr : AudioClip::load(path); })
      .property("isPlaying", [](AudioSource& s) { return s.isPlaying(); })
      .op("Play", &AudioSource::Play)
      .op("Stop", &AudioSource::Stop)
      .op("setVolume", &AudioSource::setVolume);
}

}  // namespace engine
