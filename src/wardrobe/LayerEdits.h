#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/SpriteRenderer.h"
#include "match/References.h"

namespace velmora::layer_edits {

/// Puts a sprite on a layer (nothing when the layer is gone).
inline void setSprite(const engine::Weak<engine::SpriteRenderer>& r, const std::string& sprite) {
  if (auto* s = r.get()) s->sprite = sprite;
}
/// Shows or hides an object (nothing when it is gone).
inline void show(const engine::Weak<engine::GameObject>& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
/// Shows or hides a layer's own object.
inline void showObjectOf(const engine::Weak<engine::SpriteRenderer>& r, bool on) {
  if (auto* s = r.get(); s && s->gameObject()) s->gameObject()->SetActive(on);
}
/// A sprite id the scene bindings hold ("" without them).
inline std::string binding(std::string References::*field) {
  const References* refs = References::instance.get();
  return refs ? refs->*field : std::string();
}
/// Shows the object of one of the scene bindings' renderers.
inline void showBound(References::Renderer References::*field, bool on) {
  const References* refs = References::instance.get();
  engine::SpriteRenderer* r = refs ? (refs->*field).get() : nullptr;
  if (r && r->gameObject()) r->gameObject()->SetActive(on);
}

}  // namespace velmora::layer_edits
