#include "wardrobe/Reset.h"

#include "engine/Inspector.h"
#include "match/WornLook.h"
#include "wardrobe/SceneLinks.h"

namespace velmora {

namespace {
template <class W>
void bind(W& out, const char* name);
template <>
void bind(engine::Weak<engine::SpriteRenderer>& out, const char* name) {
  out = SceneLinks::component<engine::SpriteRenderer>(SceneLinks::references(), name);
}
template <>
void bind(engine::Weak<engine::GameObject>& out, const char* name) {
  out = SceneLinks::object(SceneLinks::references(), name);
}
void set(const engine::Weak<engine::SpriteRenderer>& r, const std::string& sprite) {
  if (auto* s = r.get()) s->sprite = sprite;
}
void showObjectOf(const engine::Weak<engine::SpriteRenderer>& r, bool on) {
  if (auto* s = r.get(); s && s->gameObject()) s->gameObject()->SetActive(on);
}
void show(const engine::Weak<engine::GameObject>& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
std::string binding(const char* name) { return SceneLinks::text(SceneLinks::references(), name); }
}  // namespace

void Reset::Start() {
  bind(top, "topReference");
  bind(defaultTop, "defaultTop");
  bind(bottom, "bottomReference");
  bind(defaultBottom, "defaultBottom");
  bind(dress, "dressReference");
  bind(shoes, "shoesReferences");
  bind(purse, "purseReference");
  bind(lipstick, "lipStickReference");
  bind(eyeshadow, "eyeshadow1Reference");
  bind(eyeshadow1, "eyeshadow2Reference");
  bind(eyebrows, "eyebrowsReference");
  bind(eyelashes, "eyelashes1Reference");
  bind(eyelashes1, "eyelashes2Reference");
  bind(necklace, "necklaceReference");
  bind(earrings, "earrings1Reference");
  bind(earrings1, "earrings2Reference");
  bind(nosepins, "nosepinsReference");
  bind(hair, "hairReference");
  bind(lens, "lens1Reference");
  bind(lens1, "lens2Reference");
  bind(blush, "blush1Reference");
  bind(blush1, "blush2Reference");
}

void Reset::ResetCharacterState() {
  WornLook::Change change;
  set(top, "");
  show(defaultTop, true);
  set(bottom, "");
  show(defaultBottom, true);
  set(shoes, "");
  set(dress, "");
  set(purse, "");
  set(lipstick, binding("defaultLipstick"));
  set(eyebrows, "");
  const std::string lashes = binding("defaultEyeLashes");
  set(eyelashes, lashes);
  set(eyelashes1, lashes);
  const std::string shadow = binding("defaultEyeShadow");
  set(eyeshadow, shadow);
  set(eyeshadow1, shadow);
  set(necklace, "");
  showObjectOf(necklace, false);
  set(earrings, "");
  set(earrings1, "");
  showObjectOf(earrings, false);
  showObjectOf(earrings1, false);
  set(nosepins, "");
  showObjectOf(nosepins, false);
  set(hair, "");
  if (auto* g = SceneLinks::object(SceneLinks::references(), "defaultHairReference")) g->SetActive(true);
  showObjectOf(hair, false);
  set(lens, "");
  set(lens1, "");
  set(blush, "");
  set(blush1, "");
}

ENGINE_INSPECT(Reset) {
  cls.field("top", &Reset::top).field("defaultTop", &Reset::defaultTop)
      .field("bottom", &Reset::bottom).field("defaultBottom", &Reset::defaultBottom)
      .field("dress", &Reset::dress).field("shoes", &Reset::shoes).field("purse", &Reset::purse)
      .field("lipstick", &Reset::lipstick).field("eyeshadow", &Reset::eyeshadow).field("eyeshadow1", &Reset::eyeshadow1)
      .field("eyebrows", &Reset::eyebrows).field("eyelashes", &Reset::eyelashes).field("eyelashes1", &Reset::eyelashes1)
      .field("necklace", &Reset::necklace).field("earrings", &Reset::earrings).field("earrings1", &Reset::earrings1)
      .field("nosepins", &Reset::nosepins).field("hair", &Reset::hair).field("lens", &Reset::lens)
      .field("lens1", &Reset::lens1).field("blush", &Reset::blush).field("blush1", &Reset::blush1)
      .op("ResetCharacterState", &Reset::ResetCharacterState);
}

}  // namespace velmora
