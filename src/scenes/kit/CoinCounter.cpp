/*
 * Builds a counter as a backing image with an icon at its left end and a text figure filling the
 * rest. Proportions follow the counter's height, and the coin counter is the same build with the
 * style's coin sprite.
 */
#include "scenes/kit/CoinCounter.h"

#include "scenes/kit/Style.h"

namespace velmora::kit {

CounterHandles counter(engine::GameObject* parent, const std::string& name, const Place& where,
                       const std::string& icon, const std::string& initial) {
  const Style& s = style();
  CounterHandles h;
  Place at = where;
  // One missing dimension replaces both: a size of 200 by 0 becomes the style's counter size, and
  // the 200 is dropped. A stretched place is left alone.
  if (!at.stretch && (at.size.x <= 0 || at.size.y <= 0)) at.size = s.size.counter;
  engine::GameObject* root = box(parent, name, at);
  auto* backing = root->AddComponent<engine::Image>();
  backing->sprite = s.sprite.barTrack;
  backing->raycastTarget = false;
  // At a height of 60 the icon is 60 square and starts 12 left of the backing, so it ends at 48,
  // and the figure's inset of 51 clears it.
  float iconSide = at.size.y;
  // The icon overlaps the backing's left end, as counters in the top bar do.
  auto* img = box(root, "Icon", Place::at(kLeft, {iconSide, iconSide}, {-iconSide * 0.2f, 0}))
                  ->AddComponent<engine::Image>();
  img->sprite = icon;
  img->preserveAspect = true;
  img->raycastTarget = false;
  auto* amount = box(root, "Amount", Place::fill({iconSide * 0.85f, 0, 16, 0}))->AddComponent<engine::Text>();
  amount->text = initial;
  amount->fontSize = s.font.counter;
  amount->bold = true;
  amount->color = s.color.label;
  amount->wrap = false;
  // The largest balance still fits its backing, a little smaller.
  amount->shrinkToFit = true;
  h.root = root;
  h.icon = img;
  h.amount = amount;
  return h;
}

CounterHandles coinCounter(engine::GameObject* parent, const std::string& name, const Place& where) {
  return counter(parent, name, where, style().sprite.coin);
}

}  // namespace velmora::kit
