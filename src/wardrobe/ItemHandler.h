#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "audio/SoundControllers.h"
#include "catalog/CategoryTraits.h"
#include "catalog/ItemRecord.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace velmora {

class References;
class BuyPanel;

/// The item handler of every wardrobe category: ownership, the tap, the buying options, coin
/// and advert unlocks, the 24-hour expiry and the reset of an unbought try-on. What wearing
/// means for its category is that category's wear rule; the handler is registered with the
/// inspector under each category's own class name ("OnClickTop" ... "OnCLickScarves").
class ItemHandler : public engine::Behaviour<ItemHandler> {
 public:
  /// A handler of a category (the wardrobe panel makes one per item button template).
  explicit ItemHandler(Category category = Category::Top) : category_(category) {}

  /// The buy panel's root, taken from the match controller when the buying options open.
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
  /// Declared for the authored layout of the paired make-up categories; no operation reads it.
  bool conditionCheck = false;

  /// The category this handler serves.
  Category category() const { return category_; }
  /// The category's wear rule.
  const WearRule& rule() const { return categoryInfo(category_).wear; }
  /// The handler's item record.
  ItemRecord& item() { return record_; }
  const ItemRecord& item() const { return record_; }
  /// Gives the handler its record (the wardrobe panel does so when it makes the button).
  void setRecord(const ItemRecord& r) { record_ = r; }
  /// The category's registered class name, for the inspector and the console.
  std::string_view className() const override { return categoryInfo(category_).handlerClass; }

  /// Takes a category's item off the model as an unbought try-on comes off: its layers back to
  /// her own look, its objects hidden, her own hair and default top and bottom shown.
  static void takeOffCategory(const References& refs, Category c);
  /// The handler of a category that asked for an advert last, while it lives (the class's marker).
  static ItemHandler* marker(Category c);
  /// The marked handler of a category, else the first active one in the loaded scenes.
  static ItemHandler* instanceOf(Category c);

  /// Reads a field of the record by its name in the level file, for the console; false when unknown.
  bool readRecordField(const std::string& name, std::string& value);
  /// Gives the handler the all-unlocked flag as its category build read it.
  void takeAllUnlocked(bool on);

  void Start() override;
  void LateUpdate() override;

  /// Sets the icon, binds the scene bindings and takes the record's advert count.
  void GetReferences();
  /// Settles the lock state from the all-unlocked flag, the ownership key and the advert stamp.
  void CheckIfItemBoughtOrNot();
  /// The tap registered as "Switch": the category's tap, through the first-launch gate when
  /// "Switch" is the category's wear operation.
  void Switch();
  /// The tap registered under the category's own wear operation ("SwitchDress"): the
  /// first-launch gate, then the tap.
  void wearTap();
  /// Binds the button again (registered for tops and bottoms; not called by the game).
  void Initialization();
  /// Marks this handler's button as the selected one of its category (`index` is not used).
  void DisableCurrentlySelectedButton(int index);
  /// Adds the item to the opponent's pool of the current level.
  void AddItemToAiWhenUnlocked();
  /// Opens the buy panel for a locked item.
  void ShowBuyingOptionsIfItemLocked();
  /// Buys the item with coins.
  void BuyWithCoins();
  /// Asks for a rewarded advert towards the item.
  void BuyWithAds();
  /// Counts one completed advert towards the item; the last one unlocks it.
  void BuyItemAfterAds();
  /// Closes the buy panel and takes an unbought try-on off.
  void CloseBuyPanel();
  /// Takes an unbought try-on off the model.
  void ResetItemIfNotBought();
  /// The timed fade of one make-up application (the tap starts it).
  engine::Routine applyLipstick();

  /// The ownership key of the item ("Top3").
  std::string ownershipKey() const;
  /// The advert-unlock stamp key of the item ("TopBoughtWithAds3").
  std::string stampKey() const;
  /// True while the button's lock badge is shown.
  bool badgeShown() const;
  /// True while the item is on the model.
  bool isWorn() const;
  /// The button this handler sits on.
  engine::Button* button() const;
  /// Layer i of the category (null when unbound).
  engine::SpriteRenderer* layer(size_t i) const;
  /// Effect object i of the category (null when unbound).
  engine::GameObject* effect(size_t i) const;
  /// The scene bindings, once the handler has started.
  References* references() const;
  /// The match controller the make-up categories hold (registered as "__gameController").
  engine::Component* gameController() const { return gameController_.get(); }

 private:
  /// The tap: the launch gate when `gated`, then the ownership check, the item on or off, the
  /// buying options and the analytics event.
  void tap(bool gated);
  bool passLaunchGate();
  void wear();
  void putOn();
  void takeOff();
  void resetLayers();
  void applyMakeup();
  void afterBuyingOptions();
  /// Shows or hides what marks the category worn beyond its sprites: the layers' own objects
  /// and the stand-in (her own hair) the other way round.
  void showWorn(bool worn);
  /// Clears what the item covers in the outfit and hides the defaults under it.
  void coverOutfit();
  void setLayers(const std::string& sprite);
  void setAlpha(float a);
  void restartEffects();
  void writePoints();
  void playVariation();
  void sendTapEvent();
  void showBadge(bool on);
  void refreshPriceLabel();
  bool allUnlocked();
  velmora::BuyPanel* buyPanel() const;
  static bool firstLaunch();
  static void undoCurrent();
  static void enableButtons(Category c);

  Category category_;
  ItemRecord record_;
  engine::Weak<References> references_;
  engine::Weak<engine::Component> gameController_;
  bool shownWorn_ = false;
  bool allUnlocked_ = false;
  bool allUnlockedKnown_ = false;
  bool iconMissing_ = false;
};

}  // namespace velmora
