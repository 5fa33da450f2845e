#include "wardrobe/Undo1.h"

#include "engine/Inspector.h"
#include "match/InGameplayUIManager.h"
#include "match/References.h"
#include "match/WornLook.h"
#include "wardrobe/LayerEdits.h"

namespace velmora {

using namespace layer_edits;

namespace {

void clear(const engine::Weak<engine::SpriteRenderer>& r) {
  if (auto* s = r.get()) s->sprite.clear();
}
bool empty(const engine::Weak<engine::SpriteRenderer>& r) {
  auto* s = r.get();
  return !s || s->sprite.empty();
}
}  // namespace

void Undo1::Awake() { instance = this; }

void Undo1::Start() { bindLayers(); }

void Undo1::bindLayers() {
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
  eyeshadow2 = refs->eyeshadow2Reference;
  eyebrows = refs->eyebrowsReference;
  eyelashes = refs->eyelashes1Reference;
  eyelashes2 = refs->eyelashes2Reference;
  necklace = refs->necklaceReference;
  earrings = refs->earrings1Reference;
  earrings2 = refs->earrings2Reference;
  nosepins = refs->nosepinsReference;
  hair = refs->hairReference;
  lens = refs->lens1Reference;
  lens2 = refs->lens2Reference;
  blush = refs->blush1Reference;
  blush2 = refs->blush2Reference;
  hat = refs->hatReference;
  locket = refs->locketReference;
  bracelet = refs->braceletReference;
  scarf = refs->scarfReference;
  headaccessory = refs->headAccessoryReference;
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
  setSprite(lipstick, binding(&References::defaultLipstick));
  enableButtonsAfterUndo(Category::Lipstick);
}
void Undo1::UnDoEyeshadow() {
  const std::string d = binding(&References::defaultEyeShadow);
  setSprite(eyeshadow, d);
  setSprite(eyeshadow2, d);
  enableButtonsAfterUndo(Category::EyeShadow);
}
void Undo1::UnDoEyebrows() {
  setSprite(eyebrows, binding(&References::defaulteyebrowSprite));
  enableButtonsAfterUndo(Category::EyeBrows);
}
void Undo1::UnDoLens() {
  const std::string d = binding(&References::lensDefault);
  setSprite(lens, d);
  setSprite(lens2, d);
  enableButtonsAfterUndo(Category::Lens);
}
void Undo1::UnDoHair() {
  clear(hair);
  showBound(&References::defaultHairReference, true);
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
  const std::string d = binding(&References::defaultEyeLashes);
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
