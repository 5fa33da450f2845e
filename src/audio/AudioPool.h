#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"

namespace velmora {

/// Counts the plays of every named sound across all controllers (the console reads it).
struct SoundStats {
  static std::map<std::string, int>& plays();
  static int count(const std::string& name);
};

/// A pool of clips of one sound: each play starts the next clip in turn, and a pool refuses to
/// play (or stop) again within its minimum interval.
template <class E>
struct AudioPoolRecord {
  E type{};
  std::string name;
  std::vector<engine::Weak<engine::AudioSource>> sources;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  int index = 0;
  int length = 0;
  float minInterval = 0.0f;
  float lastPlay = 0.0f;
  /// The enumeration name of `type`, for the play counter.
  std::string typeName;
  int* playCounter = nullptr;

  /// Starts the next source, unless the last play or stop was within minInterval.
  void play() {
    float clock = static_cast<float>(engine::World::current().time());
    if (!(clock - lastPlay > minInterval) || length == 0) return;
    lastPlay = clock;
    if (engine::AudioSource* s = sources[static_cast<size_t>(index)]) s->Play();
    if (playCounter) ++*playCounter;
    index = (index + 1) % length;
  }
  /// Stops the source the next play would use, under the same interval rule.
  void Stop() {
    float clock = static_cast<float>(engine::World::current().time());
    if (!(clock - lastPlay > minInterval) || length == 0) return;
    lastPlay = clock;
    if (engine::AudioSource* s = sources[static_cast<size_t>(index)]) s->Stop();
    index = (index + 1) % length;
  }
  void setVolume(float newVolume) {
    for (int i = 0; i < length; ++i)
      if (engine::AudioSource* s = sources[static_cast<size_t>(i)]) s->setVolume(newVolume);
  }
};

/// Builds the sources of every pool under a new "AudioPool" holder and maps each sound to the
/// position of its pool (a later record of the same sound replaces an earlier one). Positions,
/// not addresses: a copied controller's map stays valid for its own pools.
template <class E, class Name>
void buildPools(std::vector<AudioPoolRecord<E>>& pool, std::map<E, size_t>& audioList, Name nameOf) {
  engine::GameObject* holder = engine::GameObject::Create("AudioPool");
  audioList.clear();
  for (size_t at = 0; at < pool.size(); ++at) {
    auto& record = pool[at];
    record.length = static_cast<int>(record.clips.size());
    record.sources.assign(record.clips.size(), engine::Weak<engine::AudioSource>());
    for (size_t i = 0; i < record.clips.size(); ++i) {
      const auto& clip = record.clips[i];
      engine::GameObject* child = engine::GameObject::Create(clip ? clip->name : std::string("missing"), holder);
      auto* src = child->AddComponent<engine::AudioSource>();
      src->clip = clip;
      record.sources[i] = src;
    }
    record.typeName = nameOf(record.type);
    record.playCounter = &SoundStats::plays()[record.typeName];
    audioList[record.type] = at;
  }
}

}  // namespace velmora
