#pragma once
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/kit/ItemSlot.h"

namespace velmora::freemode {

/// What the free mode's item models (a level's clothes, a chapter's jewellery) share: one button
/// per item number in the wardrobe lists, and the news that an advert unlocked an item.
class ItemListModel {
 public:
  /// Raised when a watched advert unlocks an item (the scene plays its jingle).
  static inline engine::Event<> OnPlayMusic;

  /// The button made for item number `index` (null when there is none).
  engine::Button* button(int index) const;

 protected:
  /// Fills one new item button: its position in its list, the copy (null when none could be
  /// made) and the copy's slot parts.
  using FillItem = std::function<void(int position, engine::GameObject* copy, const kit::ItemSlotHandles& slot)>;

  /// Forgets the buttons made so far.
  void clearButtons();
  /// Makes `count` shown copies of `templ` in the scroll content of `list`, keeps each copy's
  /// background in `images` and has `fill` name it and set its lock and tap; item numbers follow
  /// the order of the calls.
  void makeButtons(engine::GameObject* templ, engine::GameObject* list, int count,
                   std::vector<engine::Weak<engine::Image>>& images, const FillItem& fill);

 private:
  std::vector<engine::Weak<engine::Button>> buttons_;
};

}  // namespace velmora::freemode
