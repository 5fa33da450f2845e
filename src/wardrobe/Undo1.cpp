/*
 * Takes worn items off the player's model, one category at a time, by editing sprite layers.
 * Start() takes those layers from References, so nothing can be removed before it has run. undo()
 * then reads the wardrobe panel's current state and sends control to one handler, or to four for
 * accessories. A handler empties its layers or puts a default look back, and with the exception of
 * the hat it ends by making the category's item buttons clickable again. The single-accessory
 * operations can also be called by themselves, through the inspector table at the end.
 */
#include "wardrobe/Undo1.h"

#include "engine/Inspector.h"
#include "match/InGameplayUIManager.h"
#include "match/References.h"
#include "match/WornLook.h"
#include "wardrobe/LayerEdits.h"

namespace velmora {

using namespace layer_edits;

namespace {

// A layer whose renderer is gone is skipped, so the handlers can run with some layers unbound.
void clear(const engine::Weak<engine::SpriteRenderer>& r) {
  if (auto* s = r.get()) s->sprite.clear();
}
// A missing renderer counts as empty. Without a dress layer, for example, UnDoTop() still brings
// the default top back.
bool empty(const engine::Weak<engine::SpriteRenderer>& r) {
  auto* s = r.get();
  return !s || s->sprite.empty();
}
}  // namespace

void Undo1::Awake() { instance = this; }

// Without References the method returns early and the layers stay unbound.
void Undo1::Start() {
  const References* refs = References::instance.get();
  if (!refs) return;
  bindLayers(*refs);
  hat = refs->hatReference;
  locket = refs->locketReference;
  bracelet = refs->braceletReference;
  scarf = refs->scarfReference;
  headaccessory = refs->headAccessoryReference;
}

// Unlocks the category's whole button list, because no record is kept of which item was worn.
// Entries whose object is gone or that carry no Button are passed over.
void Undo1::enableButtonsAfterUndo(Category c) {
  auto* panel = InGameplayUIManager::instance.get();
  if (!panel) return;
  for (auto& b : panel->buttonsOf(c))
    if (auto* g = b.get())
      if (auto* btn = g->GetComponent<engine::Button>()) btn->interactable = true;
}

// Does nothing without a panel. Bracelet, scarf, hat and head accessory share the one Accessories
// state, so they come off together; Foundation and Eyeliner have no layer to undo here and change
// nothing.
void Undo1::undo() {
  auto* panel = InGameplayUIManager::instance.get();
  if (!panel) return;
  WornLook::Change change;
  // The field is overwritten from the panel on each call, so setting it beforehand does not choose
  // what gets undone.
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

// The default top returns only if no dress is worn, since a dress covers that part of the body
// too.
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
// The dress must be cleared first, then each half is tested by itself. With a top worn and no
// bottom, only the default bottom is shown.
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
// Emptying the sprite is not enough for this layer: its object is switched off as well, as with
// hair, earrings and nose pins.
void Undo1::UnDoNecklace() {
  clear(necklace);
  showObjectOf(necklace, false);
  enableButtonsAfterUndo(Category::Necklace);
}
// Lips go back to the default sprite from References, not to an empty layer; the eyes and brows
// work the same way.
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
// The default hair has its own object, so it is shown while the object of the removed hair is
// hidden.
void Undo1::UnDoHair() {
  clear(hair);
  showBound(&References::defaultHairReference, true);
  showObjectOf(hair, false);
  enableButtonsAfterUndo(Category::Hair);
}
// Blush has no default look, so both sides are simply emptied.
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
// Category has no hat entry, so there is no button list to unlock.
void Undo1::UndoHat() { clear(hat); }
void Undo1::UndoHeadAccessory() {
  clear(headaccessory);
  enableButtonsAfterUndo(Category::HeadAccessory);
}

ENGINE_INSPECT(Undo1) {
  cls.field("playerState", &Undo1::playerState);
  ModelLayers::inspectLayers(cls, "2");
  cls.field("hat", &Undo1::hat).field("locket", &Undo1::locket).field("bracelet", &Undo1::bracelet)
      .field("scarf", &Undo1::scarf).field("headaccessory", &Undo1::headaccessory)
      .op("undo", &Undo1::undo)
      .op("UndoBracelet", &Undo1::UndoBracelet)
      .op("UndoScarf", &Undo1::UndoScarf)
      .op("UndoHat", &Undo1::UndoHat)
      .op("UndoHeadAccessory", &Undo1::UndoHeadAccessory);
}

}  // namespace velmora
