/*
 * Creates a child object under the parent, adds an audio source set up from the spec, and returns
 * it without starting playback here.
 */
#include "scenes/kit/Sound.h"

namespace velmora::kit {

engine::AudioSource* audioSource(engine::GameObject* parent, const std::string& name,
                                 std::shared_ptr<engine::AudioClip> clip, const SoundSpec& spec) {
  auto* src = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
  src->clip = std::move(clip);
  src->loop = spec.loop;
  src->volume = spec.volume;
  src->music = spec.music;
  return src;
}

}  // namespace velmora::kit
