#include "wardrobe/Reset.h"

#include "engine/Inspector.h"
#include "match/References.h"
#include "match/WornLook.h"

namespace velmora {

namespace {
void set(const engine::Weak<engine::SpriteRenderer>& r, const std::string& sprite) {
  if (auto* s = r.get()) s->sprite = sprite;
}
void showObjectOf(const engine::Weak<engine::SpriteRenderer>& r, bool on) {
  if (auto* s = r.get(); s && s->gameObject()) s->gameObject()->SetActive(on);
}
void show(const engine::Weak<engine::GameObject>& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
// A sprite id the scene bindings hold ("" without them).
std::string binding(std::string References::*field) {
  const References* refs = References::instance.get();
  return refs ? refs->*field : std::string();
}
// Shows the object of one of the scene bindings' renderers.
void showBound(References::Renderer References::*field, bool on) {
  const References* refs = References::instance.get();
  engine::SpriteRenderer* r = refs ? (refs->*field).get() : nullptr;
  if (r && r->gameObject()) r->gameObject()->SetActive(on);
}
}  // namespace

void Reset::Start() {
  const References* refs = References::instance.get();
  if (!refs) return;
  top = refs->topReference;
  defaultTop = refs->defaultTop;
  bottom = refs->bottomReference;
  defaultBottom = refs->defaultBottom;
  dress = refs->dressReference;
  shoes = refs->shoesReferences;
  purse = refs->purseReference;
  lipstick = refs->lipStickReference;
  eyeshadow = refs->eyeshadow1Reference;
  eyeshadow1 = refs->eyeshadow2Reference;
  eyebrows = refs->eyebrowsReference;
  eyelashes = refs->eyelashes1Reference;
  eyelashes1 = refs->eyelashes2Reference;
  necklace = refs->necklaceReference;
  earrings = refs->earrings1Reference;
  earrings1 = refs->earrings2Reference;
  nosepins = refs->nosepinsReference;
  hair = refs->hairReference;
  lens = refs->lens1Reference;
  lens1 = refs->lens2Reference;
  blush = refs->blush1Reference;
  blush1 = refs->blush2Reference;
  bracelet = refs->braceletReference;
  headAccessory = refs->headAccessoryReference;
  scarf = refs->scarfReference;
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
  set(lipstick, binding(&References::defaultLipstick));
  // Her own brows and eyes, not bare skin: the model's face as she came.
  set(eyebrows, binding(&References::defaulteyebrowSprite));
  const std::string lashes = binding(&References::defaultEyeLashes);
  set(eyelashes, lashes);
  set(eyelashes1, lashes);
  const std::string shadow = binding(&References::defaultEyeShadow);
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
  showBound(&References::defaultHairReference, true);
  showObjectOf(hair, false);
  const std::string eyes = binding(&References::lensDefault);
  set(lens, eyes);
  set(lens1, eyes);
  set(blush, "");
  set(blush1, "");
  // Every worn piece comes off, the accessories with the rest.
  set(bracelet, "");
  set(headAccessory, "");
  set(scarf, "");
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
      .field("bracelet", &Reset::bracelet).field("headAccessory", &Reset::headAccessory).field("scarf", &Reset::scarf)
      .op("ResetCharacterState", &Reset::ResetCharacterState);
}

}  // namespace velmora
