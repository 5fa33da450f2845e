/*
 * Lays out one offer card: an icon, the reward above its progress, and a watch button. The card's
 * height drives the icon's size and where the texts begin, while the text and button widths are
 * fixed. The returned progress text starts as "0/0" for the owner to replace.
 */
#include "menus/OfferRow.h"

#include "engine/ui/Image.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/SceneKit.h"
#include "scenes/kit/Layout.h"

namespace velmora {

using namespace kit;

OfferRow OfferRow::build(GameObject* parent, const std::string& name, const std::string& icon,
                         const std::string& reward, const std::string& action, Vec2 size) {
  OfferRow r;
  const float height = size.y;
  r.card = kit::box(parent, name, kit::Place::at(kTop, size));
  auto* bg = r.card->AddComponent<engine::Image>();
  bg->sprite = "ui/panel_small";
  bg->raycastTarget = false;
  // At a height of 200 the icon is 150 square and the texts start at x 200.
  image(r.card, "Icon", icon, {0, 0.5f}, {40, 0}, {height - 50, height - 50});
  MenuWindow::label(r.card, "Reward", reward, {0, 0.5f}, {height, -28}, {360, 70}, MenuStyle::kBodyFont,
                    MenuStyle::kInk)
      ->alignment = engine::Text::Align::Left;
  r.progress = MenuWindow::label(r.card, "Progress", "0/0", {0, 0.5f}, {height, 34}, {360, 56}, MenuStyle::kSmallFont,
                                 MenuStyle::kAccent);
  r.progress->alignment = engine::Text::Align::Left;
  r.button = MenuWindow::pillButton(r.card, "WatchButton", "Watch", "ui/btn_pill_pink", {1, 0.5f}, {-30, 0}, 300,
                                    action);
  // The advert badge sits left of the caption.
  if (GameObject* caption = r.button->gameObject()->Find("Label")) {
    // The 300 wide pill has a caption 240 wide; it moves 30 to the right and narrows to 170, which
    // makes room for the badge.
    caption->transform().anchoredPosition.x += 30;
    caption->transform().sizeDelta.x -= 70;
  }
  image(r.button->gameObject(), "Badge", "ui/icon_watch_ad", {0, 0.5f}, {22, 0}, {60, 60});
  return r;
}

}  // namespace velmora
