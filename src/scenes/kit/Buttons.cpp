/*
 * Builds the kit's three kinds of button on one shared base: an object holding an image and a
 * button component, with the click action attached. Each public builder calls baseButton first and
 * then adjusts what it returns, adding a text or icon child where its kind has one. Colours, fonts
 * and default sprites come from the shared style table. The builders return weak handles, and
 * those for parts a kind doesn't have stay empty.
 */
#include "scenes/kit/Buttons.h"

#include "engine/GameObject.h"
#include "scenes/kit/Style.h"

namespace velmora::kit {
namespace {

// Leaves label and icon unset and preserveAspect off, so the sprite stretches to the placement
// unless the caller turns it back on.
ButtonHandles baseButton(engine::GameObject* parent, const std::string& name, const Place& where,
                         const std::string& sprite, const Action& onClick) {
  engine::GameObject* go = box(parent, name, where);
  auto* bg = go->AddComponent<engine::Image>();
  bg->sprite = sprite;
  bg->preserveAspect = false;
  auto* b = go->AddComponent<engine::Button>();
  b->targetGraphic = bg;
  addAction(b, onClick);
  ButtonHandles h;
  h.button = b;
  h.background = bg;
  return h;
}

}  // namespace

void addAction(engine::Button* button, const Action& action) {
  // An empty name adds no entry at all, which leaves the click list free for a controller to fill
  // through onClick.
  if (!action.name.empty()) button->onClick.add(action.name, action.args, action.target);
}

ButtonHandles spriteButton(engine::GameObject* parent, const std::string& name, const Place& where,
                           const std::string& sprite, const Action& onClick) {
  ButtonHandles h = baseButton(parent, name, where, sprite, onClick);
  h.background->preserveAspect = true;
  return h;
}

ButtonHandles labelButton(engine::GameObject* parent, const std::string& name, const Place& where,
                          const std::string& label, const Action& onClick, const std::string& sprite) {
  const Style& s = style();
  ButtonHandles h = baseButton(parent, name, where, sprite.empty() ? s.sprite.buttonPink : sprite, onClick);
  // The fill is chosen from the sprite the background ended up with, so this must follow
  // baseButton, where the pink default or the caller's sprite is settled.
  h.background->color = s.labelFill(h.background->sprite);
  h.button->disabledColor = s.fill.disabled;
  // The label sits a little above the middle: the pill's lower edge is its shadow.
  auto* text = box(h.button->gameObject(), "Label", Place::fill({24, 8, 24, 20}))->AddComponent<engine::Text>();
  text->text = label;
  text->fontSize = s.font.button;
  text->bold = true;
  text->color = s.color.label;
  h.label = text;
  return h;
}

ButtonHandles iconButton(engine::GameObject* parent, const std::string& name, const Place& where,
                         const std::string& icon, const Action& onClick, const std::string& sprite) {
  const Style& s = style();
  ButtonHandles h = baseButton(parent, name, where, sprite.empty() ? s.sprite.roundPink : sprite, onClick);
  h.background->preserveAspect = true;
  h.button->disabledColor = s.fill.disabledTile;
  // The icon keeps the same share of the button at every button size.
  float share = s.size.icon.x / s.size.iconButton.x;
  auto* img = box(h.button->gameObject(), "Icon", Place::fill({}))->AddComponent<engine::Image>();
  // The anchors carry the icon's size: with a 60 wide icon on a 120 wide style button, share is
  // 0.5 and the anchors run from 0.25 to 0.75. The zero sizeDelta and position below keep box's
  // placement from adding to that.
  img->gameObject()->transform().anchorMin = {0.5f - share / 2, 0.5f - share / 2};
  img->gameObject()->transform().anchorMax = {0.5f + share / 2, 0.5f + share / 2};
  img->gameObject()->transform().sizeDelta = {0, 0};
  img->gameObject()->transform().anchoredPosition = {0, 0};
  img->sprite = icon;
  img->preserveAspect = true;
  img->raycastTarget = false;
  h.icon = img;
  return h;
}

}  // namespace velmora::kit
