#pragma once
#include "catalog/CategoryTraits.h"

namespace velmora {

class GameController;

/// The three categories bought once with coins (nose pins, eyebrows, blush): the offer a closed
/// tab makes, the purchase and what it opens. It works on the match controller's purchase panel,
/// prices and tab locks, which stay the controller's fields as the inspector sees them.
class CategoryPurchase {
 public:
  /// A closed tab's tap: offers the category (or, all unlocked, opens it without charging).
  static void offer(GameController& owner, Category c);
  /// Opens the category for good (flags, key, price charged when asked, buttons, tab, panel closed).
  static void buy(GameController& owner, Category c, bool charge);
  /// The purchase panel's buy button: buys the category remembered in "lastSelectedCategory" and
  /// takes its tab lock off.
  static void buySelected(GameController& owner);
  /// Leaves a refused category's tab tappable and unmarked, so a later tap can try again.
  static void releaseTab(Category c);
  /// Lets go of the tab of the category last refused for want of coins (when its panel closes);
  /// the match's session remembers which one that was.
  static void releaseRefused(GameController& owner);
};

}  // namespace velmora
