#include "catalog/CategoryTraits.h"

namespace velmora {

namespace {
// Every category names a distinct level list.
constexpr bool rowsDistinct() {
  for (size_t i = 0; i < kCategoryCount; ++i)
    for (size_t j = i + 1; j < kCategoryCount; ++j)
      if (kCategoryTable[i].list == kCategoryTable[j].list) return false;
  return true;
}
static_assert(rowsDistinct());
// With distinct rows, positions in range make the level file's order a permutation of the table.
constexpr bool listsInRange() {
  for (size_t i = 0; i < kCategoryCount; ++i)
    if (kCategoryTable[i].list >= kCategoryCount) return false;
  return true;
}
static_assert(listsInRange());
}  // namespace

std::optional<Category> categoryByKey(std::string_view key) {
  for (size_t i = 0; i < kCategoryCount; ++i)
    if (kCategoryTable[i].key == key) return static_cast<Category>(i);
  return std::nullopt;
}

std::optional<Category> categoryByList(std::string_view listName) {
  for (size_t i = 0; i < kCategoryCount; ++i)
    if (kCategoryTable[i].listName == listName) return static_cast<Category>(i);
  return std::nullopt;
}

std::optional<Category> categoryByPointsKey(std::string_view pointsKey) {
  for (size_t i = 0; i < kCategoryCount; ++i)
    if (kCategoryTable[i].pointsKey == pointsKey) return static_cast<Category>(i);
  return std::nullopt;
}

}  // namespace velmora
