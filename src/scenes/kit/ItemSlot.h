#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Layout.h"

namespace velmora::kit {

/// The parts of an item slot: the button on the slot background, the item's thumbnail, the lock
/// badge, the price tag (coin and amount), the advert tag (badge and watched/needed count) and
/// the tick on the worn item. Badges and tags start hidden.
struct ItemSlotHandles {
  engine::Weak<engine::Button> button;
  engine::Weak<engine::Image> background;
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::GameObject> lock;
  engine::Weak<engine::GameObject> priceTag;
  engine::Weak<engine::Text> price;
  engine::Weak<engine::GameObject> advertTag;
  engine::Weak<engine::Text> adverts;
  engine::Weak<engine::GameObject> tick;
  KIT_HANDLES(button, background, icon, lock, priceTag, price, advertTag, adverts, tick)
};

/// What an item slot shows.
struct ItemSlotState {
  std::string icon{};
  bool locked = false;
  /// Coins it costs (0: no price tag).
  int price = 0;
  /// Adverts needed to unlock it (0: no advert tag) and how many were watched.
  int advertsNeeded = 0;
  int advertsWatched = 0;
  /// The item the model wears (tick and the selected background).
  bool worn = false;
};

/// The copyable item button: a slot of the style's size with its parts (see ItemSlotHandles).
ItemSlotHandles itemSlot(engine::GameObject* parent, const std::string& name, const Place& where,
                         const Action& onClick = {});
/// The handles of a slot built by itemSlot, found again by their names (e.g. in a copy of it).
ItemSlotHandles itemSlotHandles(engine::GameObject* slot);
/// Shows a state: thumbnail, lock, the price or advert tag, the tick and the worn background.
void showItemSlot(const ItemSlotHandles& slot, const ItemSlotState& state);

}  // namespace velmora::kit
