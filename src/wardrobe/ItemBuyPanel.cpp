/*
 * Builds the panel offering a locked item for an advert or for coins, and returns weak handles to
 * its parts. The buttons get no click actions here: ItemHandler finds them by child position and
 * attaches its own listeners each time it opens the panel. Creation order is therefore part of the
 * contract, and both the panel and its notice start hidden.
 */
#include "wardrobe/ItemBuyPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {
engine::Text* label(engine::GameObject* parent, const std::string& name, const Place& where, const std::string& text,
                    int size, engine::Color color) {
  auto* t = box(parent, name, where)->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->bold = true;
  t->color = color;
  return t;
}
}  // namespace

ItemBuyPanelHandles ItemBuyPanelHandles::build(engine::GameObject* parent, const Place& where) {
  const Style& s = style();
  ItemBuyPanelHandles h;
  engine::GameObject* root = box(parent, "BuyPanel", where);
  // Above the make-up input blocker, so a locked item being applied can still be bought.
  root->AddComponent<engine::Canvas>()->sortingOrder = 40;
  auto* frame = root->AddComponent<engine::Image>();
  frame->sprite = s.sprite.panelSmall;
  h.root = root;

  // Inner widths derive from the placement's explicit size: a panel 800 wide gives a title of 800
  // - 2 * 40 = 720.
  const float w = where.size.x;
  const engine::Vec2 under{s.size.buttonSmall.x, 60};
  // The two ways to unlock side by side, each over its caption.
  h.adsButton = labelButton(root, "AdsButton", Place::at(kBottomLeft, s.size.buttonSmall, {s.gap.loose, -100}),
                            "Watch ad", {}, s.sprite.buttonPurple)
                    .button;
  // Offsets grow downwards, so -100 lifts the buttons 100 above the bottom edge. The 60-high
  // captions sit 30 above it and reach 90, which leaves a gap of 10.
  h.coinsButton = labelButton(root, "CoinsButton", Place::at(kBottomRight, s.size.buttonSmall, {-s.gap.loose, -100}),
                              "Buy", {}, s.sprite.buttonGreen)
                      .button;
  h.closeButton =
      iconButton(root, "CloseButton", Place::at(kTopRight, s.size.closeButton, {30, -30}), s.sprite.close).button;
  // This has to stay the fourth child; the title is created after it so as not to shift the
  // positions.
  h.caption = label(root, "Caption", Place::at(kBottomLeft, under, {s.gap.loose, -30}), "Use forever", s.font.caption,
                    s.color.body);
  label(root, "Title", Place::at(kTop, {w - 2 * s.gap.loose, 80}, {0, s.gap.loose}), "Unlock this item", s.font.title,
        s.color.body);
  engine::GameObject* priceRow = box(root, "PriceRow", Place::at(kBottomRight, under, {-s.gap.loose, -30}));
  auto* coin = box(priceRow, "Coin", Place::at(kLeft, {56, 56}, {60, 0}))->AddComponent<engine::Image>();
  coin->sprite = s.sprite.coin;
  coin->preserveAspect = true;
  coin->raycastTarget = false;
  // The coin starts at 60 and is 56 wide, ending at 116; the text's inset of 130 leaves 14 between
  // them. The "0" is replaced when an item opens the panel.
  h.price = label(priceRow, "Price", Place::fill({130, 0, 0, 0}), "0", s.font.body, s.color.body);
  h.price->alignment = engine::Text::Align::Left;
  engine::GameObject* notEnough = box(root, "NotEnoughCoins", Place::at(kCenter, {w - 2 * s.gap.loose, 90}, {0, -10}));
  auto* strip = notEnough->AddComponent<engine::Image>();
  strip->color = engine::Color::rgba(200, 40, 90, 230);
  label(notEnough, "Text", Place::fill(), "Not enough coins", s.font.body, s.color.label);
  // Hidden separately from the root, so opening the panel does not bring up the notice; only a
  // failed coin purchase does.
  notEnough->SetActive(false);
  h.notEnoughCoins = notEnough;
  root->SetActive(false);
  return h;
}

}  // namespace velmora
