/*
 * Finds a category by its console name or level list name with a linear scan, and checks the
 * category table at compile time.
 */
#include "wardrobe/WardrobeCategory.h"

namespace velmora {

namespace {
// Every category names a distinct row of the level-data field table.
constexpr bool rowsDistinct() {
  for (size_t i = 0; i < kCategoryCount; ++i)
    for (size_t j = i + 1; j < kCategoryCount; ++j)
      if (kWardrobeCategories[i].list == kWardrobeCategories[j].list) return false;
  return true;
}
static_assert(rowsDistinct());
// With distinct rows, equal sizes leave no level list without a category.
static_assert(kItemLists.size() == kCategoryCount);
}  // namespace

std::optional<Category> categoryByKey(std::string_view key) {
  // The cast needs the table in enum order: index 3 is Shoes.
  for (size_t i = 0; i < kCategoryCount; ++i)
    if (kWardrobeCategories[i].key() == key) return static_cast<Category>(i);
  return std::nullopt;
}

std::optional<Category> categoryByList(std::string_view listName) {
  for (size_t i = 0; i < kCategoryCount; ++i)
    if (kWardrobeCategories[i].listInfo().listName == listName) return static_cast<Category>(i);
  return std::nullopt;
}

}  // namespace velmora
