#include "match/BuyPanel.h"

#include <algorithm>

#include "engine/Inspector.h"
#include "engine/ui/Image.h"
#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {

// How far the category tab strip's top stands above the bottom of the item list's root, where
// the panel is mounted: the strip sits 290 above the screen's bottom, one tab plus its margin
// high, and the list's root 20 above it.
float tabsTopAboveList(const Style& s) { return 290 + s.size.tab.y + 60 - 20; }

void setText(const engine::Weak<engine::Text>& t, const std::string& s) {
  if (engine::Text* x = t.get()) x->text = s;
}

void show(engine::Object* o, bool on) {
  if (auto* g = dynamic_cast<engine::GameObject*>(o)) g->SetActive(on);
  else if (auto* c = dynamic_cast<engine::Component*>(o); c && c->gameObject()) c->gameObject()->SetActive(on);
}

// Clears a button's listeners and, when the choice applies, installs its one listener under the
// asking handler's registered name, so the console and the scene check still find it by name.
void wire(engine::Button* b, bool applies, const std::string& name, const std::function<void()>& run) {
  if (!b) return;
  b->onClick.clear();
  b->interactable = applies;
  show(b, applies);
  if (applies && run) b->onClick.add(name, {}, run);
}

// Puts a choice's button and caption at a horizontal offset from the panel's centre.
void moveTo(engine::Component* c, float x) {
  if (c && c->gameObject()) c->gameObject()->transform().anchoredPosition.x = x;
}

}  // namespace

std::string BuyPanel::watchCaption(int32_t advertsNeeded, int32_t advertsLeft) {
  if (advertsNeeded <= 1 || advertsLeft <= 0) return "Watch";
  const int32_t next = std::max<int32_t>(1, advertsNeeded - advertsLeft + 1);
  return "Watch " + std::to_string(std::min(next, advertsNeeded)) + " of " + std::to_string(advertsNeeded);
}

void BuyPanel::open(const BuyOffer& offer) {
  const bool coins = offer.price > 0;
  // An advert counter at 0 or less can never unlock the item: no button that does nothing.
  const bool adverts = offer.advertsLeft > 0;
  wire(parts.coinsButton.get(), coins, offer.owner + ".BuyWithCoins", offer.buyWithCoins);
  wire(parts.adsButton.get(), adverts, offer.owner + ".BuyWithAds", offer.watchAdvert);
  wire(parts.closeButton.get(), true, offer.owner + ".CloseBuyPanel", offer.close);
  show(parts.textAds.get(), adverts);
  show(parts.coinsCaption.get(), coins);
  // One choice stands in the middle; two share the panel.
  const float half = matchStyle().size.buyPanel.x / 4;
  const float adsX = coins ? -half : 0, coinsX = adverts ? half : 0;
  moveTo(parts.adsButton.get(), adsX);
  moveTo(parts.textAds.get(), adsX);
  moveTo(parts.coinsButton.get(), coinsX);
  moveTo(parts.coinsCaption.get(), coinsX);
  setText(parts.textAds, coins ? "Use for 24 hours" : "Use forever");
  setText(parts.watchText, watchCaption(offer.advertsNeeded, offer.advertsLeft));
  setText(parts.textCoins, std::to_string(std::max<int32_t>(0, offer.price)));
  show(parts.notEnoughCoinsBuyPanel.get(), false);
  show(parts.buyPanel.get(), true);
}

void BuyPanel::showShortBalance(int32_t price, int32_t balance) {
  setText(parts.notEnoughCoinsText,
          "Need " + std::to_string(price) + " coins, you have " + std::to_string(balance));
  show(parts.notEnoughCoinsBuyPanel.get(), true);
}

void BuyPanel::hide() { show(parts.buyPanel.get(), false); }

bool BuyPanel::isOpen() const {
  engine::GameObject* g = parts.buyPanel.get();
  return g && g->activeSelf();
}

BuyPanelHandles buildBuyPanel(engine::GameObject* parent) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  BuyPanelHandles h;
  // Over the model and clear of the tab strip: the tabs and the items stay tappable and close it.
  engine::GameObject* root =
      box(parent, "BuyPanel", Place::at(kBottom, m.size.buyPanel, {0, -(tabsTopAboveList(s) + s.gap.normal)}));
  auto* frame = root->AddComponent<engine::Image>();
  frame->sprite = s.sprite.panelSmall;  // the frame also keeps presses off the model below
  h.buyPanel = root;

  // Children 0 to 3 in the order the handlers read them; everything else comes after.
  const float half = m.size.buyPanel.x / 4;
  const float buttonsY = s.gap.loose;
  ButtonHandles ads = labelButton(root, "AdsButton", Place::at(kCenter, m.size.buyButton, {-half, buttonsY}), "Watch",
                                  {}, s.sprite.buttonPurple);
  picture(ads.button->gameObject(), "Icon", Place::at(kLeft, s.size.badge, {s.gap.normal, -6}), "ui/icon_watch_ad");
  h.adsButton = ads.button;
  h.watchText = ads.label;
  ButtonHandles coins = labelButton(root, "CoinsButton", Place::at(kCenter, m.size.buyButton, {half, buttonsY}), "0", {},
                                    s.sprite.buttonGreen);
  coins.label->gameObject()->name = "BuyPanelCoinsText";
  coins.label->color = m.color.ink;  // white on the green button does not read
  picture(coins.button->gameObject(), "Coin", Place::at(kLeft, s.size.badge, {s.gap.normal, -6}), s.sprite.coin);
  h.coinsButton = coins.button;
  h.textCoins = coins.label;
  h.closeButton = iconButton(root, "CloseButton", Place::at(kTopRight, s.size.closeButton, {s.gap.normal, -s.gap.normal}),
                             s.sprite.close)
                      .button;
  const float captionY = buttonsY + m.size.buyButton.y * 0.5f + s.gap.normal;
  h.textAds = label(root, "AdsText", Place::at(kCenter, {m.size.buyButton.x, 60}, {-half, captionY}), "Use forever",
                    s.font.caption, m.color.ink);

  label(root, "Title", Place::at(kTop, {m.size.buyPanel.x - 2 * s.size.closeButton.x, 80}, {0, s.gap.loose}),
        "Unlock this item", s.font.title, m.color.ink);
  h.coinsCaption = label(root, "CoinsCaption", Place::at(kCenter, {m.size.buyButton.x, 60}, {half, captionY}), "Keep it",
                         s.font.caption, m.color.ink);
  // Wide enough to name the price and the balance on one line.
  const engine::Vec2 noticeSize{m.size.buyPanel.x - 2 * s.size.closeButton.x, m.size.notice.y + 20};
  engine::GameObject* notice = box(root, "notEnoughCoinsBuyPanel", Place::at(kTop, noticeSize, {0, -m.size.noticeRise - 20}));
  auto* plate = notice->AddComponent<engine::Image>();
  plate->sprite = s.sprite.buttonPink;
  h.notEnoughCoinsText =
      label(notice, "Text", Place::fill({20, 6, 20, 16}), "Not enough coins", s.font.body, m.color.ink);
  notice->SetActive(false);
  h.notEnoughCoinsBuyPanel = notice;
  root->AddComponent<BuyPanel>()->parts = h;
  root->SetActive(false);
  return h;
}

}  // namespace velmora

using velmora::BuyPanel;

ENGINE_INSPECT(BuyPanel) {
  cls.property("watchText", [](BuyPanel& p) -> engine::Object* { return p.parts.watchText.get(); })
      .property("coinsCaption", [](BuyPanel& p) -> engine::Object* { return p.parts.coinsCaption.get(); })
      .property("notEnoughCoinsText", [](BuyPanel& p) -> engine::Object* { return p.parts.notEnoughCoinsText.get(); })
      .property("open", [](BuyPanel& p) { return p.isOpen(); });
}
