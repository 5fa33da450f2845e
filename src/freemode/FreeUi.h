#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora::freemode {

/// The sprite at position `i` of a list (empty when there is none).
inline const std::string& spriteAt(const std::vector<std::string>& list, int i) {
  static const std::string none;
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : none;
}
/// Shows or hides an object (nothing when it is gone).
inline void setShown(const engine::Weak<engine::GameObject>& go, bool on) {
  if (auto* g = go.get()) g->SetActive(on);
}
/// Hides then shows an object, so its effect starts again.
inline void restartEffect(const engine::Weak<engine::GameObject>& go) {
  if (auto* g = go.get()) {
    g->SetActive(false);
    g->SetActive(true);
  }
}
/// Puts a sprite on a model layer; an empty sprite clears the layer (it draws nothing).
inline void wear(const engine::Weak<engine::Image>& layer, const std::string& sprite) {
  if (auto* img = layer.get()) {
    img->sprite = sprite;
    img->setEnabled(!sprite.empty());
  }
}
/// Clears a model layer.
inline void clearLayer(const engine::Weak<engine::Image>& layer) { wear(layer, ""); }
/// Sets a text (nothing when it is gone).
inline void setText(const engine::Weak<engine::Text>& t, const std::string& s) {
  if (auto* p = t.get()) p->text = s;
}
/// Enables an animator and plays a state from its start.
inline void playAnim(const engine::Weak<engine::Animator>& a, const std::string& state) {
  if (auto* p = a.get()) {
    p->setEnabled(true);
    p->Play(state);
  }
}
/// Plays a sound source from its start.
inline void playSource(const engine::Weak<engine::AudioSource>& s) {
  if (auto* p = s.get()) p->Play();
}

}  // namespace velmora::freemode
