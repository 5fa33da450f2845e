#include "match/CategoryPurchase.h"

#include <string>

#include "audio/MomentSounds.h"
#include "match/GameController.h"
#include "match/InGameplayUIManager.h"
#include "match/References.h"
#include "scenes/kit/Style.h"
#include "menus/CheckIfTestBuild.h"
#include "profile/DataController.h"
#include "profile/Prefs.h"

namespace velmora {

namespace {

// What the purchase needs of each category beyond the category table: the name stored in
// "lastSelectedCategory", its price and tab lock on the controller, its tab's index and its
// per-level lock flag.
struct Offered {
  Category category;
  const char* selected;
  int32_t GameController::*price;
  int tab;
  engine::Weak<engine::GameObject> GameController::*badge;
  bool Categories::*flag;
};

constexpr Offered kOffered[] = {
    {Category::NosePins, "nosepin", &GameController::nosepinsCategoryPriceInCoins, 7, &GameController::nosepinLock,
     &Categories::nosepinsCategoryLocked},
    {Category::EyeBrows, "eyebrows", &GameController::eyebrowsCategoryPriceInCoins, 8, &GameController::eyebrowLock,
     &Categories::eyebrowsCategoryLocked},
    {Category::Blush, "blush", &GameController::blushCategoryPriceInCoins, 9, &GameController::blushLock,
     &Categories::blushCategoryLocked},
};

const Offered* offeredOf(Category c) {
  for (const Offered& o : kOffered)
    if (o.category == c) return &o;
  return nullptr;
}

void setActive(const engine::Weak<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

void CategoryPurchase::offer(GameController& owner, Category c) {
  const Offered* o = offeredOf(c);
  if (!o) return;
  CheckIfTestBuild* test = CheckIfTestBuild::instance();
  if (test && test->testBuild) {
    // Everything is unlocked: the category opens at once, and nothing is charged for it, so the
    // balance can never go below zero on that account.
    buy(owner, c, false);
    return;
  }
  if (prefs().HasKey(std::string(categoryInfo(c).unlockKey))) return;
  if (owner.coins() < owner.*o->price) {
    // The refusal says what the category costs and what the player has, and the tab stays
    // tappable for when she has earned it.
    if (engine::Text* t = owner.notEnoughCoinsText.get())
      t->text = "Not enough coins: " + std::string(categoryInfo(c).scoreLabel) + " costs " + std::to_string(owner.*o->price) +
                " coins and you have " + std::to_string(owner.coins()) + ". Win matches to earn more.";
    setActive(owner.NotEnoughCoinsPanel, true);
    MomentSounds::play(Moment::NotEnoughCoins);
    // The tab's own actions mark it after this one; it is let go when the panel closes.
    owner.session().setRefusedCategory(c);
    return;
  }
  prefs().SetString("lastSelectedCategory", o->selected);
  if (engine::Text* t = owner.purchaseCoinsText.get()) t->text = std::to_string(owner.*o->price);
  setActive(owner.purchaseCategoryPanel, true);
}

void CategoryPurchase::releaseRefused(GameController& owner) {
  if (auto refused = owner.session().refusedCategory()) releaseTab(*refused);
  owner.session().setRefusedCategory(std::nullopt);
}

void CategoryPurchase::releaseTab(Category c) {
  const Offered* o = offeredOf(c);
  InGameplayUIManager* panel = InGameplayUIManager::instance.get();
  if (!o || !panel) return;
  const auto tab = static_cast<size_t>(o->tab);
  if (tab < panel->categoryButtons.size())
    if (engine::Button* b = panel->categoryButtons[tab].get()) b->interactable = true;
  if (tab < panel->tabBackgrounds.size())
    if (engine::Image* bg = panel->tabBackgrounds[tab].get()) bg->sprite = kit::style().sprite.tab;
}

void CategoryPurchase::buy(GameController& owner, Category c, bool charge) {
  const Offered* o = offeredOf(c);
  if (!o) return;
  if (References* r = owner._references.get(); r && r->levels)
    for (LevelsSO& level : *r->levels) level.categoriesToLock.*o->flag = false;
  prefs().SetInt(std::string(categoryInfo(c).unlockKey), 0);
  if (charge) {
    if (DataController* d = owner._dataController.get()) d->RemoveCoins(owner.*o->price);
    MomentSounds::play(Moment::CoinsPaid);
  }
  if (InGameplayUIManager* panel = InGameplayUIManager::instance.get()) {
    panel->openCategory(c);
    panel->CreateStateButtons();
    panel->DisableCurrentlySelectedButton(o->tab);
  }
  setActive(owner.purchaseCategoryPanel, false);
}

void CategoryPurchase::buySelected(GameController& owner) {
  const std::string selected = prefs().GetString("lastSelectedCategory", "nosepin");
  for (const Offered& o : kOffered) {
    if (selected != o.selected) continue;
    buy(owner, o.category, true);
    setActive(owner.*o.badge, false);
  }
}

}  // namespace velmora
