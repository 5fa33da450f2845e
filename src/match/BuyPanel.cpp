/*
 * Builds the item buy panel and returns handles to the parts that are changed later. The order of
 * creation matters: the first four children of the root are found by position, so new parts belong
 * after them. Texts such as the "0" price are starting values, and the buttons get no action here.
 */
#include "match/BuyPanel.h"

#include "engine/ui/Image.h"
#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

BuyPanelHandles buildBuyPanel(engine::GameObject* parent) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  BuyPanelHandles h;
  engine::GameObject* root = box(parent, "BuyPanel", Place::at(kBottom, m.size.buyPanel, {0, -m.place.buyPanel}));
  auto* frame = root->AddComponent<engine::Image>();
  frame->sprite = s.sprite.panelSmall;  // the frame also keeps presses off the items below
  h.buyPanel = root;

  // Children 0 to 3 in the order the handlers read them; everything else comes after.
  const float half = m.size.buyPanel.x / 4;
  const float buttonsY = s.gap.loose;
  // half is a quarter of the panel's width: a panel 800 wide puts the advert button at -200 and
  // the coin button at 200, each centred in its own half.
  ButtonHandles ads = labelButton(root, "AdsButton", Place::at(kCenter, m.size.buyButton, {-half, buttonsY}), "Watch",
                                  {}, s.sprite.buttonPurple);
  // The icon is a child of the button, not of the root, so it does not shift the root's child
  // positions.
  picture(ads.button->gameObject(), "Icon", Place::at(kLeft, s.size.badge, {s.gap.normal, -6}), "ui/icon_watch_ad");
  h.adsButton = ads.button;
  ButtonHandles coins = labelButton(root, "CoinsButton", Place::at(kCenter, m.size.buyButton, {half, buttonsY}), "0", {},
                                    s.sprite.buttonGreen);
  coins.label->gameObject()->name = "BuyPanelCoinsText";
  picture(coins.button->gameObject(), "Coin", Place::at(kLeft, s.size.badge, {s.gap.normal, -6}), s.sprite.coin);
  h.coinsButton = coins.button;
  h.textCoins = coins.label;
  h.closeButton = iconButton(root, "CloseButton", Place::at(kTopRight, s.size.closeButton, {s.gap.normal, -s.gap.normal}),
                             s.sprite.close)
                      .button;
  // Has to be the fourth child made on the root, at position 3.
  h.textAds = label(root, "AdsText", Place::at(kCenter, {m.size.buyButton.x, 60}, {-half, buttonsY + m.size.buyButton.y * 0.5f + s.gap.normal}),
                    "Use forever", s.font.caption, m.color.ink);

  label(root, "Title", Place::at(kTop, {m.size.buyPanel.x - 2 * s.size.closeButton.x, 80}, {0, s.gap.loose}),
        "Unlock this item", s.font.title, m.color.ink);
  label(root, "CoinsCaption",
        Place::at(kCenter, {m.size.buyButton.x, 60}, {half, buttonsY + m.size.buyButton.y * 0.5f + s.gap.normal}),
        "Keep it", s.font.caption, m.color.ink);
  engine::GameObject* notice = box(root, "notEnoughCoinsBuyPanel", Place::at(kTop, m.size.notice, {0, -m.size.noticeRise}));
  auto* plate = notice->AddComponent<engine::Image>();
  plate->sprite = s.sprite.buttonPink;
  label(notice, "Text", Place::fill({20, 6, 20, 16}), "Not enough coins", s.font.body);
  // The notice is hidden separately from the root, so opening the panel does not bring it up.
  notice->SetActive(false);
  h.notEnoughCoinsBuyPanel = notice;
  root->SetActive(false);
  return h;
}

}  // namespace velmora
