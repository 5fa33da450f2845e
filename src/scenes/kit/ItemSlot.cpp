/*
 * Builds the item button used for locked, priced and worn items, finds its parts again by name,
 * and paints a state onto them. itemSlot creates every part once and hides the badges and tags;
 * showItemSlot then only swaps sprites and texts and switches parts on or off. The child names are
 * the link between building and lookup, so a renamed child must change in both itemSlot and
 * itemSlotHandles.
 */
#include "scenes/kit/ItemSlot.h"

#include "scenes/kit/Basics.h"
#include "scenes/kit/Style.h"

namespace velmora::kit {
namespace {

engine::Text* tagText(engine::GameObject* parent, const Place& where) {
  const Style& s = style();
  auto* t = box(parent, "Text", where)->AddComponent<engine::Text>();
  t->fontSize = s.font.badge;
  t->bold = true;
  t->color = s.color.price;
  t->alignment = engine::Text::Align::Left;
  t->wrap = false;
  return t;
}

}  // namespace

// The slot starts with no thumbnail sprite and both tags hidden; showItemSlot supplies the rest.
// The handles come from the same lookup a copied slot would use.
ItemSlotHandles itemSlot(engine::GameObject* parent, const std::string& name, const Place& where,
                         const Action& onClick) {
  const Style& s = style();
  Place at = where;
  // A place without a full, positive size takes the style's slot size whole, unless it stretches.
  // The price strip's width below is worked out from this settled size.
  if (!at.stretch && (at.size.x <= 0 || at.size.y <= 0)) at.size = s.size.itemSlot;
  engine::GameObject* go = box(parent, name, at);
  auto* bg = go->AddComponent<engine::Image>();
  bg->sprite = s.sprite.itemSlot;
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = bg;
  addAction(button, onClick);

  // Parts scale with the slot: anchored to its corners and edges, sized from the style.
  float inset = (s.size.itemSlot.x - s.size.itemThumb.x) / 2;
  // With a 160 slot and a 120 thumbnail in the style, the inset is 20 on every edge, so a 200 slot
  // shows a 160 thumbnail. The inset comes from the widths alone.
  picture(go, "Icon", Place::fill(Padding::all(inset)), "");
  picture(go, "Lock", Place::at(kTopLeft, s.size.badge, {4, 4}), s.sprite.lock);
  picture(go, "Tick", Place::at(kTopRight, s.size.tick, {-6, 6}), s.sprite.tick);

  // The price sits on a dark strip along the bottom edge, so the figure reads over any
  // thumbnail. The advert count is a small badge in the bottom-right corner instead: it shows
  // on locked items, whose icon must stay in view to be chosen.
  float tagH = s.size.badge.y * 0.7f;
  {
    // Taking 24 off the slot's width leaves 12 free on each side of the centred strip.
    engine::GameObject* tag = box(go, "PriceTag", Place::at(kBottom, {at.size.x - 24, tagH}, {0, -8}));
    auto* strip = tag->AddComponent<engine::Image>();
    strip->color = engine::Color::rgba(60, 20, 80, 170);
    strip->raycastTarget = false;
    picture(tag, "Badge", Place::at(kLeft, {tagH, tagH}, {4, 0}), s.sprite.coin);
    // The badge ends at tagH + 4, so this inset leaves a gap of 8 before the figure.
    tagText(tag, Place::fill({tagH + 12, 0, 6, 0}));
    tag->SetActive(false);
  }
  {
    engine::GameObject* tag = box(go, "AdvertTag", Place::at(kBottomRight, s.size.advertBadge, {-6, -6}));
    auto* pill = tag->AddComponent<engine::Image>();
    pill->sprite = s.sprite.barTrack;
    pill->raycastTarget = false;
    const float iconSide = s.size.advertBadge.y - 8;
    picture(tag, "Badge", Place::at(kLeft, {iconSide, iconSide}, {4, 0}), s.sprite.advert);
    engine::Text* count = tagText(tag, Place::fill({iconSide + 8, 0, 8, 0}));
    count->shrinkToFit = true;
    tag->SetActive(false);
  }
  // Lock and tick are dereferenced unchecked just below, so this lookup must come after those
  // children are created under these exact names.
  ItemSlotHandles h = itemSlotHandles(go);
  h.lock->SetActive(false);
  h.tick->SetActive(false);
  return h;
}

// A null slot gives handles that are all empty, and a missing child leaves its own handle empty.
// The texts are looked up by path because both tags have a child named Text.
ItemSlotHandles itemSlotHandles(engine::GameObject* slot) {
  ItemSlotHandles h;
  if (!slot) return h;
  h.button = slot->GetComponent<engine::Button>();
  h.background = slot->GetComponent<engine::Image>();
  if (engine::GameObject* icon = slot->Find("Icon")) h.icon = icon->GetComponent<engine::Image>();
  h.lock = slot->Find("Lock");
  h.tick = slot->Find("Tick");
  h.priceTag = slot->Find("PriceTag");
  if (engine::GameObject* t = slot->Find("PriceTag/Text")) h.price = t->GetComponent<engine::Text>();
  h.advertTag = slot->Find("AdvertTag");
  if (engine::GameObject* t = slot->Find("AdvertTag/Text")) h.adverts = t->GetComponent<engine::Text>();
  return h;
}

// Each call sets every part that depends on the state, so a slot can be reused for another item
// without a reset. Each handle is tested separately, so a slot lacking some parts still updates
// the others.
void showItemSlot(const ItemSlotHandles& slot, const ItemSlotState& state) {
  const Style& s = style();
  if (engine::Image* icon = slot.icon.get()) icon->sprite = state.icon;
  if (engine::Image* bg = slot.background.get()) bg->sprite = state.worn ? s.sprite.itemSlotSelected : s.sprite.itemSlot;
  if (engine::GameObject* tick = slot.tick.get()) tick->SetActive(state.worn);
  if (engine::GameObject* lock = slot.lock.get()) lock->SetActive(state.locked);
  // A locked item shows how it unlocks: adverts when it needs any, else its price.
  bool adverts = state.locked && state.advertsNeeded > 0;
  // At most one tag shows. A locked item with price 500 and 1 of 3 adverts watched shows "1/3";
  // with no adverts needed it shows "500"; with neither it shows just the lock. An unlocked item
  // shows no tag.
  bool price = state.locked && !adverts && state.price > 0;
  if (engine::GameObject* tag = slot.priceTag.get()) tag->SetActive(price);
  if (engine::GameObject* tag = slot.advertTag.get()) tag->SetActive(adverts);
  if (engine::Text* t = slot.price.get()) t->text = std::to_string(state.price);
  if (engine::Text* t = slot.adverts.get())
    t->text = std::to_string(state.advertsWatched) + "/" + std::to_string(state.advertsNeeded);
}

}  // namespace velmora::kit
