#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ads/RewardDispatch.h"
#include "audio/SoundControllers.h"
#include "catalog/CategoryTraits.h"
#include "catalog/CategoryTraits.h"
#include "catalog/ItemRecord.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace velmora {

class InGameplayUIManager;

/// The one implementation behind the eighteen category item handlers: ownership, the tap, the
/// buy panel, coin and advert unlocks, the 24-hour expiry, and the reset of an unbought try-on.
/// Each category class adds its record, its scene bindings and what wearing means for it.
class ItemHandler : public engine::Component {
 public:
  /// The buy panel (the match controller's), taken when the buying options open.
  engine::Weak<engine::GameObject> BuyPanel;
  /// The buy panel's advert, coin and close buttons.
  engine::Weak<engine::Button> AdsButton, coinsButton, closeButton;
  /// Declared for the authored layout; no operation uses it.
  engine::Weak<engine::GameObject> scrollView;
  /// Completed adverts still needed to unlock the item in this match.
  int32_t adCount = 0;
  /// The buy panel's caption under the advert button.
  engine::Weak<engine::Text> textAds;
  /// The match sound controller.
  engine::Weak<GameplaySoundController> _gameplaySoundController;
  /// The buy panel's price text.
  engine::Weak<engine::Text> BuyPanelCoins;

  /// The category this handler serves.
  virtual Category category() const = 0;
  /// The handler's item record.
  virtual ItemRecord& item() = 0;
  /// Reads a field of the record by its name in the level file, for the console; false when unknown.
  bool readRecordField(const std::string& name, std::string& value);
  /// Gives the handler the all-unlocked flag as its category build read it.
  void takeAllUnlocked(bool on);
  /// Gives the handler its record (the wardrobe panel does so when it makes the button).
  void setRecord(const ItemRecord& r) { item() = r; }

  void Start() override;
  void LateUpdate() override;

  /// Sets the icon, copies the scene bindings and takes the record's advert count.
  virtual void GetReferences();
  /// Settles the lock state from the all-unlocked flag, the ownership key and the advert stamp.
  void CheckIfItemBoughtOrNot();
  /// The tap on the item button.
  virtual void Switch();
  /// Marks this handler's button as the selected one of its category (`index` is not used).
  void DisableCurrentlySelectedButton(int index);
  /// Adds the item to the opponent's pool of the current level.
  void AddItemToAiWhenUnlocked();
  /// Opens the buy panel for a locked item.
  virtual void ShowBuyingOptionsIfItemLocked();
  /// Buys the item with coins.
  void BuyWithCoins();
  /// Asks for a rewarded advert towards the item.
  void BuyWithAds();
  /// Counts one completed advert towards the item; the last one unlocks it.
  void BuyItemAfterAds();
  /// Closes the buy panel and takes an unbought try-on off.
  virtual void CloseBuyPanel();
  /// Takes an unbought try-on off the model.
  virtual void ResetItemIfNotBought();

  /// The ownership key of the item ("Top3").
  std::string ownershipKey();
  /// The advert-unlock stamp key of the item ("TopBoughtWithAds3").
  std::string stampKey();
  /// True while the button's lock badge is shown.
  bool badgeShown() const;
  /// True while the item is on the model.
  virtual bool isWorn();
  /// The button this handler sits on.
  engine::Button* button() const;
  /// Layer i of the category's bound layers (null when unbound).
  engine::SpriteRenderer* layer(size_t i) const { return i < layers_.size() ? layers_[i].get() : nullptr; }
  /// Effect object i of the category (null when unbound).
  engine::GameObject* effect(size_t i) const { return i < effects_.size() ? effects_[i].get() : nullptr; }

 protected:
  /// The names of the category's layers among the scene bindings ("" for none).
  virtual std::array<std::string_view, 2> layerNames() const = 0;
  /// The names of the category's effect objects among the scene bindings.
  virtual std::array<std::string_view, 2> effectNames() const { return {}; }
  /// Copies the category's own extra bindings.
  virtual void bindExtras() {}
  /// Whether the lock badge follows `locked` as soon as the handler starts.
  virtual bool badgeAtStart() const { return false; }
  /// The first-launch gate of the tap; false stops the tap.
  virtual bool passLaunchGate() { return true; }
  /// Whether the buy panel stays closed while the first-launch value is 1.
  virtual bool buyPanelWaitsForLaunch() const { return false; }
  /// Whether the tap starts with the ownership check.
  virtual bool tapChecksOwnership() const { return true; }
  /// Puts the item on or takes it off, as the category's rule says.
  virtual void wear();
  /// Puts the item on the model and writes its points.
  virtual void putOn();
  /// What a tap on the item already worn does.
  virtual void takeOff();
  /// Clears the layers of an unbought try-on.
  virtual void resetLayers();
  /// Steps after putting on or taking off.
  virtual void afterWear() {}
  /// Steps after the buying options.
  virtual void afterBuyingOptions() {}
  /// Sets or clears the class's request marker.
  virtual void setMarker(bool set) = 0;

  /// Binds a sprite renderer of the scene bindings by field name.
  static void bindRenderer(engine::Weak<engine::SpriteRenderer>& out, std::string_view name);
  /// Binds a scene object of the scene bindings by field name.
  static void bindObject(engine::Weak<engine::GameObject>& out, std::string_view name);
  /// A sprite id of the scene bindings by field name.
  static std::string bindingSprite(std::string_view name);

  /// Plays the item sound.
  void playVariation();
  /// Restarts the category's effect objects.
  void restartEffects();
  /// Sets every layer of the category to a sprite.
  void setLayers(const std::string& sprite);
  /// Writes the category's points key with the item's points.
  void writePoints();
  /// Makes every built button of a category pressable.
  static void enableButtons(Category c);
  /// Sends the item-tap analytics event.
  void sendTapEvent();
  /// The first-launch value ("GameLaunch", default 1) equals 1.
  static bool firstLaunch();
  /// Shows or hides the lock badge.
  void showBadge(bool on);
  /// Redraws the button: icon, lock, price or advert count, and the tick on the worn item.
  void refreshPriceLabel();
  /// Undo of the panel's current category.
  static void undoCurrent();
  /// The all-unlocked flag, read once and kept until the next tap.
  bool allUnlocked();

  std::array<engine::Weak<engine::SpriteRenderer>, 2> layers_;
  std::array<engine::Weak<engine::GameObject>, 2> effects_;
  bool shownWorn_ = false;
  bool allUnlocked_ = false;
  bool allUnlockedKnown_ = false;
  bool iconMissing_ = false;
};

/// A member operation of a base class as one of T, for registering it with the inspector.
template <class T, class B, class... P>
auto handlerOp(void (B::*fn)(P...)) {
  return static_cast<void (T::*)(P...)>(fn);
}
/// A data member of a base class as one of T, for registering it with the inspector.
template <class T, class B, class M>
auto handlerField(M B::*member) {
  return static_cast<M T::*>(member);
}

/// Registers the fields and operations every handler class shares, under their authored names.
template <class T>
void describeItemHandler(engine::ClassBuilder<T>& cls) {
  cls.field("BuyPanel", handlerField<T>(&T::BuyPanel))
      .field("AdsButton", handlerField<T>(&T::AdsButton))
      .field("coinsButton", handlerField<T>(&T::coinsButton))
      .field("closeButton", handlerField<T>(&T::closeButton))
      .field("scrollView", handlerField<T>(&T::scrollView))
      .field("adCount", handlerField<T>(&T::adCount))
      .field("textAds", handlerField<T>(&T::textAds))
      .field("_gameplaySoundController", handlerField<T>(&T::_gameplaySoundController))
      .field("BuyPanelCoins", handlerField<T>(&T::BuyPanelCoins))
      .property("locked", [](T& h) { return h.item().locked; })
      .property("index", [](T& h) { return static_cast<int>(h.item().index); })
      .property("priceInCoins", [](T& h) { return static_cast<int>(h.item().priceInCoins); })
      .property("badge", [](T& h) { return h.badgeShown(); })
      .property("worn", [](T& h) { return h.isWorn(); })
      .property("interactable", [](T& h) { return h.button() && h.button()->interactable; })
      .property("advertPending", [](T& h) { return RewardDispatch::pending(categoryInfo(h.category()).requester); })
      .op("GetReferences", handlerOp<T>(&T::GetReferences))
      .op("CheckIfItemBoughtOrNot", handlerOp<T>(&T::CheckIfItemBoughtOrNot))
      .op("DisableCurrentlySelectedButton", handlerOp<T>(&T::DisableCurrentlySelectedButton))
      .op("AddItemToAiWhenUnlocked", handlerOp<T>(&T::AddItemToAiWhenUnlocked))
      .op("ShowBuyingOptionsIfItemLocked", handlerOp<T>(&T::ShowBuyingOptionsIfItemLocked))
      .op("BuyWithCoins", handlerOp<T>(&T::BuyWithCoins))
      .op("BuyWithAds", handlerOp<T>(&T::BuyWithAds))
      .op("BuyItemAfterAds", handlerOp<T>(&T::BuyItemAfterAds))
      .op("CloseBuyPanel", handlerOp<T>(&T::CloseBuyPanel));
}

}  // namespace velmora
