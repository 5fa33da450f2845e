#pragma once
#include <array>
#include <optional>
#include <string>

#include "catalog/CategoryTraits.h"

namespace velmora {

class References;

/// What the player's model wears, read off her layers: the one rule the score, the score card,
/// the photo and the lookbook share. A category is worn while one of its layers shows an item
/// of that category; a default or the model's own look is not an item.
class WornLook {
 public:
  /// The sprite of the item the model wears in a category ("" when she wears none).
  static std::string wornSprite(const References& refs, Category c);
  /// Whether a sprite is an item of a category ("items/<category>/...").
  static bool isItemOf(const std::string& sprite, Category c);
  /// Which categories the model wears, in the categories' order.
  static std::array<bool, kCategoryCount> wornCategories();

  /// Watches one change of the look (a tap, an undo, a reset): when it ends, every category
  /// the change took off scores 0, so the score counts exactly what the model wears.
  class Change {
   public:
    Change() : before_(wornCategories()) {}
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

   private:
    std::array<bool, kCategoryCount> before_;
  };
};

}  // namespace velmora
