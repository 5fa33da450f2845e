#include "engine/audio/DeviceAudio.h"

#include "engine/Log.h"
#include "engine/audio/WavDecode.h"
#include "engine/audio/WavStream.h"

namespace engine {
namespace {

// Every change the main thread makes to what the callback reads happens under the device's lock.
class AudioLock {
 public:
  explicit AudioLock(SDL_AudioDeviceID dev) : dev_(dev) { SDL_LockAudioDevice(dev_); }
  ~AudioLock() { SDL_UnlockAudioDevice(dev_); }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;

 private:
  SDL_AudioDeviceID dev_;
};

// How long the feeder sleeps when the callback does not wake it: it still looks in now and then,
// so a stream started while it slept is topped up even before the device asks.
constexpr Uint32 kFeederNapMs = 100;

}  // namespace

DeviceAudio::DeviceAudio() = default;

std::unique_ptr<DeviceAudio> DeviceAudio::open(std::string& err) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    err = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<DeviceAudio> dev(new DeviceAudio);
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  // Every sound is mono and nothing is panned, so the mix is mono too: each decoded clip holds
  // half the samples a stereo mix would give it, and SDL spreads the one channel over the
  // hardware's own layout, rate and sample type.
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferFrames;
  want.callback = &DeviceAudio::callback;
  want.userdata = dev.get();
  SDL_AudioSpec have{};
  dev->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!dev->device_) {
    err = SDL_GetError();
    dev.reset();
    return nullptr;
  }
  dev->wake_ = SDL_CreateSemaphore(0);
  if (!dev->wake_) {
    err = SDL_GetError();
    dev.reset();
    return nullptr;
  }
  dev->feeder_ = std::thread([d = dev.get()] { d->feed(); });
  SDL_PauseAudioDevice(dev->device_, 0);
  return dev;
}

DeviceAudio::~DeviceAudio() {
  // The callback stops first, so nothing reads the mixer or the stream while they go.
  if (device_) SDL_CloseAudioDevice(device_);
  quit_ = true;
  if (wake_) SDL_SemPost(wake_);
  if (feeder_.joinable()) feeder_.join();
  if (wake_) SDL_DestroySemaphore(wake_);
  mixer_.stopAll();
  feeding_.reset();
  stream_.reset();
  AudioClip::releaseAllSamples();
  // Balances open()'s SDL_InitSubSystem, which ran before this object existed.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL DeviceAudio::callback(void* self, Uint8* out, int bytes) {
  auto* d = static_cast<DeviceAudio*>(self);
  const size_t frames = static_cast<size_t>(bytes) / sizeof(int16_t);
  d->mixer_.pull(reinterpret_cast<int16_t*>(out), frames);
  d->framesMixed_.fetch_add(frames, std::memory_order_relaxed);
  // Posting a semaphore neither allocates nor blocks; the feeder tops the ring up at once.
  if (d->mixer_.streamPlaying()) SDL_SemPost(d->wake_);
}

void DeviceAudio::feed() {
  while (!quit_) {
    std::shared_ptr<WavStream> s;
    {
      std::lock_guard<std::mutex> g(feedMutex_);
      s = feeding_;
    }
    // Reading the file happens here, never on the audio thread or the main thread: a stalled
    // frame does not starve the music, and a slow disk does not stall a frame.
    if (s) s->fill();
    s.reset();
    SDL_SemWaitTimeout(wake_, kFeederNapMs);
  }
}

int DeviceAudio::play(const AudioClip& clip, float volume, bool loop) {
  history_.record(clip.name, clock_, volume, loop);
  if (clip.streamed) return playStream(clip, volume, loop);
  AudioMixer::Samples samples = clip.decoded();
  if (!samples) return 0;
  AudioLock lock(device_);
  // Channels that finished still hold their clips' samples; they are let go of here, on the main
  // thread, rather than by the callback.
  mixer_.releaseFinished();
  return mixer_.play(std::move(samples), volume, loop);
}

int DeviceAudio::playStream(const AudioClip& clip, float volume, bool loop) {
  dropStream();
  std::string err;
  std::shared_ptr<WavStream> s = WavStream::open(clip.path, loop, err);
  if (!s) {
    logWarning("audio: cannot stream '", clip.path, "': ", err);
    return 0;
  }
  {
    std::lock_guard<std::mutex> g(feedMutex_);
    feeding_ = s;
  }
  stream_ = s;
  AudioLock lock(device_);
  return mixer_.playStream(s.get(), volume);
}

void DeviceAudio::dropStream() {
  if (!stream_) return;
  {
    AudioLock lock(device_);
    if (mixer_.stream() == stream_.get()) mixer_.playStream(nullptr, 0);
  }
  {
    std::lock_guard<std::mutex> g(feedMutex_);
    feeding_.reset();
  }
  stream_.reset();
}

void DeviceAudio::stop(int voice) {
  bool stream = false;
  {
    AudioLock lock(device_);
    stream = mixer_.slotOf(voice) == kStreamSlot;
    mixer_.stop(voice);
  }
  if (stream) dropStream();
}

void DeviceAudio::setVolume(int voice, float volume) {
  AudioLock lock(device_);
  mixer_.setVolume(voice, volume);
}

bool DeviceAudio::isPlaying(int voice) const {
  AudioLock lock(device_);
  return mixer_.isPlaying(voice);
}

bool openDeviceAudio(std::string& err) {
  std::unique_ptr<DeviceAudio> dev = DeviceAudio::open(err);
  if (!dev) {
    logWarning("audio: no sound device (", err, "); playing silently");
    return false;
  }
  AudioDevice::setCurrent(std::move(dev));
  return true;
}

}  // namespace engine
