#include "engine/audio/Audio.h"

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/WavDecode.h"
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

std::string lowerExtension(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// The encodings SDL's WAV reader decodes. Checked as the clip loads, while the samples themselves
// decode on the clip's first play: a menu that loads every sound it might play holds only those
// it has played.
bool knownEncoding(const WavInfo& info) {
  switch (info.encoding) {
    case 1: return info.bitsPerSample == 8 || info.bitsPerSample == 16 || info.bitsPerSample == 24 ||
                   info.bitsPerSample == 32;
    case 3: return info.bitsPerSample == 32;
    case 6:
    case 7: return info.bitsPerSample == 8;
    case 2:
    case 0x11: return true;
    default: return false;
  }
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
  if (ext != ".wav") {
    logError("audio: '", file, "': only WAV clips are played");
    return nullptr;
  }
  WavInfo info;
  std::string err;
  if (!readWavInfo(file, info, err)) {
    logError("audio: '", file, "': ", err);
    return nullptr;
  }
  clip->length = info.seconds;
  // Decoded into the mix format, half a minute of music holds 2.6 MB; streamed, it costs a ring
  // of under a second.
  clip->streamed = info.seconds >= AudioClip::kStreamMinSeconds;
  if (!knownEncoding(info)) {
    logError("audio: '", file, "': its samples are encoded as ", info.encoding, " with ", info.bitsPerSample,
             " bits, which is neither PCM, float, A-law, mu-law nor ADPCM");
    return nullptr;
  }
  return clip;
}

}  // namespace

// ---- clips ------------------------------------------------------------------------------------

AudioClip::AudioClip() { state().liveClips.insert(this); }

AudioClip::~AudioClip() { state().liveClips.erase(this); }

std::shared_ptr<const std::vector<int16_t>> AudioClip::decoded() const {
  if (samples_ || undecodable_ || streamed || path.empty()) return samples_;
  auto samples = std::make_shared<std::vector<int16_t>>();
  std::string err;
  if (!decodeWav(path, *samples, err)) {
    undecodable_ = true;
    logError("audio: '", path, "': ", err, "; the clip plays nothing");
    return nullptr;
  }
  samples_ = std::move(samples);
  return samples_;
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

void AudioClip::releaseAllSamples() {
  for (AudioClip* c : state().liveClips) c->samples_.reset();
}

// ---- device -----------------------------------------------------------------------------------

AudioDevice& AudioDevice::current() {
  AudioState& s = state();
  if (!s.device) s.device = std::make_unique<SilentAudio>();
  return *s.device;
}

void AudioDevice::setCurrent(std::unique_ptr<AudioDevice> device) {
  AudioState& s = state();
  // The old device goes first: a real device closes before the new one opens its own.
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
