/*
 * Simulates voices against a virtual clock: play() gives each voice an end time, and whether it
 * still sounds is worked out by comparing that with clock_, which moves only in advance().
 * Finished voices are erased in advance() or when play() needs room, so the queries test
 * sounding() as well as the id.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>
#include <limits>

namespace engine {

SilentAudio::SilentAudio(size_t maxVoices) : maxVoices_(std::max<size_t>(maxVoices, 1)) {
  voices_.reserve(maxVoices_);
}

int SilentAudio::play(const AudioClip& clip, float volume, bool loop) {
  history_.record(clip.name, clock_, volume, loop);
  if (voices_.size() >= maxVoices_) {
    std::erase_if(voices_, [&](const Voice& v) { return !sounding(v); });
    // Like a real mixer with every channel busy, the oldest voice gives way.
    if (voices_.size() >= maxVoices_) voices_.erase(voices_.begin());
  }
  int id = nextId_;
  // The id wraps from the largest int back to 1, so a voice id is never 0 or negative.
  nextId_ = nextId_ == std::numeric_limits<int>::max() ? 1 : nextId_ + 1;
  voices_.push_back(Voice{id, clock_ + clip.length, volume, loop});
  return id;
}

void SilentAudio::stop(int voice) {
  std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void SilentAudio::setVolume(int voice, float volume) {
  for (auto& v : voices_)
    if (v.id == voice) v.volume = volume;
}

const SilentAudio::Voice* SilentAudio::find(int voice) const {
  for (auto& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

bool SilentAudio::isPlaying(int voice) const {
  const Voice* v = find(voice);
  return v && sounding(*v);
}

float SilentAudio::volumeOf(int voice) const {
  const Voice* v = find(voice);
  return v && sounding(*v) ? v->volume : 0.0f;
}

size_t SilentAudio::voiceCount() const {
  return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return sounding(v); }));
}

void SilentAudio::advance(double seconds) {
  // A zero or negative step leaves the clock where it is.
  if (seconds > 0) clock_ += seconds;
  std::erase_if(voices_, [&](const Voice& v) { return !sounding(v); });
}

}  // namespace engine
