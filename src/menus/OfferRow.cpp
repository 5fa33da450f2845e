/*
 * Assembles one offer card from left to right: icon, a column of reward and progress text, then
 * the watch button. The text width is what remains of the given size after the other two parts,
 * the insets and the gaps. The returned pointers are plain ones and do not follow the card's
 * lifetime, so they must not be used after it is destroyed.
 */
#include "menus/OfferRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

OfferRow OfferRow::build(GameObject* parent, const std::string& name, const std::string& icon,
                         const std::string& reward, Vec2 size) {
  const Style& s = style();
  OfferRow r;
  const Vec2 watch{s.size.buttonSmall.x, s.size.button.y};
  const Padding inset{s.gap.loose, 0, s.gap.normal, 0};
  // The square icon is 50 less than the card's height, so a card 200 high gets 150 and textWidth
  // shrinks by that much; size.y has to exceed 50.
  const float iconSide = size.y - 50;
  engine::LayoutGroup* line = row(parent, name, Place::at(kTop, size), {.spacing = s.gap.normal, .padding = inset});
  r.card = line->gameObject();
  auto* bg = r.card->AddComponent<engine::Image>();
  bg->sprite = s.sprite.panelSmall;
  bg->raycastTarget = false;
  picture(r.card, "Icon", Place::sized({iconSide, iconSide}), icon);

  // What it pays over how far along it is, in the room the icon and the button leave.
  const float textWidth = size.x - inset.left - inset.right - iconSide - watch.x - 2 * s.gap.normal;
  engine::LayoutGroup* words = column(r.card, "Words", Place::sized({textWidth, size.y}),
                                      {.spacing = s.gap.tight, .main = engine::LayoutGroup::Align::Center});
  label(words->gameObject(), "Reward", Place::sized({textWidth, 70}), reward, s.font.body, s.color.ink)->alignment =
      engine::Text::Align::Left;
  r.progress = label(words->gameObject(), "Progress", Place::sized({textWidth, 56}), "0/0", s.font.small, s.color.accent);
  r.progress->alignment = engine::Text::Align::Left;

  ButtonHandles b = labelButton(r.card, "WatchButton", Place::sized(watch), "Watch");
  r.button = b.button.get();
  // The advert badge sits left of the caption.
  const float badge = 60;
  // The left inset of 94 clears the badge: offset 22 plus width 60 ends at 82, leaving 12 before
  // the caption.
  place(b.label->gameObject(), Place::fill({badge + 34, 8, 24, 20}));
  picture(r.button->gameObject(), "Badge", Place::at(kLeft, {badge, badge}, {22, 0}), "ui/icon_watch_ad");
  return r;
}

}  // namespace velmora
