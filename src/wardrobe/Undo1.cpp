#include "wardrobe/Undo1.h"

#include "engine/Inspector.h"
#include "match/InGameplayUIManager.h"
#include "match/WornLook.h"
#include "wardrobe/SceneLinks.h"

namespace velmora {

namespace {

void bind(engine::Weak<engine::SpriteRenderer>& out, const char* name) {
  out = SceneLinks::component<engine::SpriteRenderer>(SceneLinks::references(), name);
}
void bind(engine::Weak<engine::GameObject>& out, const char* name) {
  out = SceneLinks::object(SceneLinks::references(), name);
}
void clear(const engine::Weak<engine::SpriteRenderer>& r) {
  if (auto* s = r.get()) s->sprite.clear();
}
void setSprite(const engine::Weak<engine::SpriteRenderer>& r, const std::string& sprite) {
  if (auto* s = r.get()) s->sprite = sprite;
}
bool empty(const engine::Weak<engine::SpriteRenderer>& r) {
  auto* s = r.get();
  return !s || s->sprite.empty();
}
void show(const engine::Weak<engine::GameObject>& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
void showObjectOf(const engine::Weak<engine::SpriteRenderer>& r, bool on) {
  if (auto* s = r.get(); s && s->gameObject()) s->gameObject()->SetActive(on);
}
std::string binding(const char* name) { return SceneLinks::text(SceneLinks::references(), name); }

}  // namespace

void Undo1::Awake() { instance = this; }

void Undo1::Start() { bindLayers(); }

void Undo1::bindLayers() {
  bind(top, "topReference");
  bind(defaultTop, "defaultTop");
  bind(bottom, "bottomReference");
  bind(defaultBottom, "defaultBottom");
  bind(dress, "dressReference");
  bind(shoes, "shoesReferences");
  bind(purse, "purseReference");
  bind(lipstick, "lipStickReference");
  bind(eyeshadow, "eyeshadow1Reference");
  bind(eyeshadow2, "eyeshadow2Reference");
  bind(eyebrows, "eyebrowsReference");
  bind(eyelashes, "eyelashes1Reference");
  bind(eyelashes2, "eyelashes2Reference");
  bind(necklace, "necklaceReference");
  bind(earrings, "earrings1Reference");
  bind(earrings2, "earrings2Reference");
  bind(nosepins, "nosepinsReference");
  bind(hair, "hairReference");
  bind(lens, "lens1Reference");
  bind(lens2, "lens2Reference");
  bind(blush, "blush1Reference");
  bind(blush2, "blush2Reference");
  bind(hat, "hatReference");
  bind(locket, "locketReference");
  bind(bracelet, "braceletReference");
  bind(scarf, "scarfReference");
  bind(headaccessory, "headAccessoryReference");
}

void Undo1::enableButtonsAfterUndo(Category c) {
  auto* panel = InGameplayUIManager::instance.get();
  if (!panel) return;
  for (auto& b : panel->buttonsOf(c))
    if (auto* g = b.get())
      if (auto* btn = g->GetComponent<engine::Button>()) btn->interactable = true;
}

void Undo1::undo() {
  auto* panel = InGameplayUIManager::instance.get();
  if (!panel) return;
  WornLook::Change change;
  playerState = panel->playerState;
  switch (playerState) {
    case PlayerState::Top: UnDoTop(); break;
    case PlayerState::Bottom: UnDoBottom(); break;
    case PlayerState::Dress: UnDoDress(); break;
    case PlayerState::Shoes: UnDoShoes(); break;
    case PlayerState::Purse: UnDoPurse(); break;
    case PlayerState::Accessories:
      UndoScarf();
      UndoBracelet();
      UndoHat();
      UndoHeadAccessory();
      break;
    case PlayerState::Necklace: UnDoNecklace(); break;
    case PlayerState::Lipstick: UnDoLipstick(); break;
    case PlayerState::Foundation:
    case PlayerState::Eyeliner: break;
    case PlayerState::EyeShadow: UnDoEyeshadow(); break;
    case PlayerState::EyeBrows: UnDoEyebrows(); break;
    case PlayerState::Lens: UnDoLens(); break;
    case PlayerState::Hair: UnDoHair(); break;
    case PlayerState::Blush: UnDoBlush(); break;
    case PlayerState::Earrings: UnDoEarrings(); break;
    case PlayerState::NosePins: UnDoNosepins(); break;
    case PlayerState::Eyelashes: UnDoEyelashes(); break;
  }
}

void Undo1::UnDoTop() {
  clear(top);
  if (empty(dress)) show(defaultTop, true);
  enableButtonsAfterUndo(Category::Top);
}
void Undo1::UnDoBottom() {
  clear(bottom);
  if (empty(dress)) show(defaultBottom, true);
  enableButtonsAfterUndo(Category::Bottom);
}
void Undo1::UnDoDress() {
  clear(dress);
  if (empty(top)) show(defaultTop, true);
  if (empty(bottom)) show(defaultBottom, true);
  enableButtonsAfterUndo(Category::Dress);
}
void Undo1::UnDoShoes() {
  clear(shoes);
  enableButtonsAfterUndo(Category::Shoes);
}
void Undo1::UnDoPurse() {
  clear(purse);
  enableButtonsAfterUndo(Category::Purse);
}
void Undo1::UnDoNecklace() {
  clear(necklace);
  showObjectOf(necklace, false);
  enableButtonsAfterUndo(Category::Necklace);
}
void Undo1::UnDoLipstick() {
  setSprite(lipstick, binding("defaultLipstick"));
  enableButtonsAfterUndo(Category::Lipstick);
}
void Undo1::UnDoEyeshadow() {
  const std::string d = binding("defaultEyeShadow");
  setSprite(eyeshadow, d);
  setSprite(eyeshadow2, d);
  enableButtonsAfterUndo(Category::EyeShadow);
}
void Undo1::UnDoEyebrows() {
  setSprite(eyebrows, binding("defaulteyebrowSprite"));
  enableButtonsAfterUndo(Category::EyeBrows);
}
void Undo1::UnDoLens() {
  const std::string d = binding("lensDefault");
  setSprite(lens, d);
  setSprite(lens2, d);
  enableButtonsAfterUndo(Category::Lens);
}
void Undo1::UnDoHair() {
  clear(hair);
  if (auto* g = SceneLinks::object(SceneLinks::references(), "defaultHairReference")) g->SetActive(true);
  showObjectOf(hair, false);
  enableButtonsAfterUndo(Category::Hair);
}
void Undo1::UnDoBlush() {
  clear(blush);
  clear(blush2);
  enableButtonsAfterUndo(Category::Blush);
}
void Undo1::UnDoEarrings() {
  clear(earrings);
  clear(earrings2);
  showObjectOf(earrings, false);
  showObjectOf(earrings2, false);
  enableButtonsAfterUndo(Category::Earrings);
}
void Undo1::UnDoNosepins() {
  clear(nosepins);
  showObjectOf(nosepins, false);
  enableButtonsAfterUndo(Category::NosePins);
}
void Undo1::UnDoEyelashes() {
  const std::string d = binding("defaultEyeLashes");
  setSprite(eyelashes, d);
  setSprite(eyelashes2, d);
  enableButtonsAfterUndo(Category::Eyelashes);
}

void Undo1::UndoBracelet() {
  clear(bracelet);
  enableButtonsAfterUndo(Category::Bracelet);
}
void Undo1::UndoScarf() {
  clear(scarf);
  enableButtonsAfterUndo(Category::Scarf);
}
void Undo1::UndoHat() { clear(hat); }
void Undo1::UndoHeadAccessory() {
  clear(headaccessory);
  enableButtonsAfterUndo(Category::HeadAccessory);
}

ENGINE_INSPECT(Undo1) {
  cls.field("playerState", &Undo1::playerState)
      .field("top", &Undo1::top).field("defaultTop", &Undo1::defaultTop)
      .field("bottom", &Undo1::bottom).field("defaultBottom", &Undo1::defaultBottom)
      .field("dress", &Undo1::dress).field("shoes", &Undo1::shoes).field("purse", &Undo1::purse)
      .field("lipstick", &Undo1::lipstick).field("eyeshadow", &Undo1::eyeshadow).field("eyeshadow2", &Undo1::eyeshadow2)
      .field("eyebrows", &Undo1::eyebrows).field("eyelashes", &Undo1::eyelashes).field("eyelashes2", &Undo1::eyelashes2)
      .field("necklace", &Undo1::necklace).field("earrings", &Undo1::earrings).field("earrings2", &Undo1::earrings2)
      .field("nosepins", &Undo1::nosepins).field("hair", &Undo1::hair).field("lens", &Undo1::lens)
      .field("lens2", &Undo1::lens2).field("blush", &Undo1::blush).field("blush2", &Undo1::blush2)
      .field("hat", &Undo1::hat).field("locket", &Undo1::locket).field("bracelet", &Undo1::bracelet)
      .field("scarf", &Undo1::scarf).field("headaccessory", &Undo1::headaccessory)
      .op("undo", &Undo1::undo)
      .op("UndoBracelet", &Undo1::UndoBracelet)
      .op("UndoScarf", &Undo1::UndoScarf)
      .op("UndoHat", &Undo1::UndoHat)
      .op("UndoHeadAccessory", &Undo1::UndoHeadAccessory);
}

}  // namespace velmora
