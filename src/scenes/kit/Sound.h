#pragma once
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"

namespace velmora::kit {

/// How a sound source plays: looped, its volume, and whether it is music (the music volume
/// applies) rather than an effect.
struct SoundSpec {
  bool loop = false;
  float volume = 1.0f;
  bool music = false;
};

/// A sound source on its own child object, named for the scene's sound table.
engine::AudioSource* audioSource(engine::GameObject* parent, const std::string& name,
                                 std::shared_ptr<engine::AudioClip> clip, const SoundSpec& spec = {});

}  // namespace velmora::kit
