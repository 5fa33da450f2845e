#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The item buy panel's handles. Its first four children are, in order, the advert button, the
/// coin button, the close button and the advert caption, the layout the item handlers read.
struct BuyPanelHandles {
  engine::Weak<engine::GameObject> buyPanel;
  engine::Weak<engine::Button> adsButton;
  engine::Weak<engine::Button> coinsButton;
  engine::Weak<engine::Button> closeButton;
  /// "Use forever" / "Use for 24 hours", under the advert button.
  engine::Weak<engine::Text> textAds;
  /// The price on the coin button (the match controller's BuyPanelCoinsText).
  engine::Weak<engine::Text> textCoins;
  /// "Watch" or "Watch 1 of 2", on the advert button.
  engine::Weak<engine::Text> watchText;
  /// "Keep it", under the coin button.
  engine::Weak<engine::Text> coinsCaption;
  /// The notice shown when the balance is short of the price.
  engine::Weak<engine::GameObject> notEnoughCoinsBuyPanel;
  /// Its line, naming the price and the balance.
  engine::Weak<engine::Text> notEnoughCoinsText;
  KIT_HANDLES(buyPanel, adsButton, coinsButton, closeButton, textAds, textCoins, watchText, coinsCaption,
              notEnoughCoinsBuyPanel, notEnoughCoinsText)
};

/// What the buy panel offers for one locked item: its price, its adverts and what each choice runs.
struct BuyOffer {
  /// The asking handler's registered class ("OnClickTop"): the buttons' actions carry its name.
  std::string owner;
  /// The price in coins; 0 for an item that only adverts unlock.
  int32_t price = 0;
  /// Adverts this match needs in all, and how many of them are still to watch.
  int32_t advertsNeeded = 0;
  int32_t advertsLeft = 0;
  std::function<void()> buyWithCoins, watchAdvert, close;
};

/// The match's item buy panel: it shows the choices that apply to one locked item and runs them.
/// It sits over the model, clear of the category tabs and the item list, which stay tappable.
class BuyPanel : public engine::Behaviour<BuyPanel> {
 public:
  /// The panel's parts.
  BuyPanelHandles parts;

  /// Shows the panel for an offer: the coin button only for a price, the advert button only while
  /// adverts can still unlock the item, each with its count; the short-balance notice hidden.
  void open(const BuyOffer& offer);
  /// Shows the short-balance notice, naming the price and the balance.
  void showShortBalance(int32_t price, int32_t balance);
  /// Hides the panel.
  void hide();
  /// True while the panel is shown.
  bool isOpen() const;

  /// The advert button's caption: "Watch", or "Watch 1 of 2" when more than one advert is needed.
  static std::string watchCaption(int32_t advertsNeeded, int32_t advertsLeft);
};

/// Builds the buy panel under `parent` (the item list's root), hidden, its place over the model
/// above the category tabs.
BuyPanelHandles buildBuyPanel(engine::GameObject* parent);

}  // namespace velmora
