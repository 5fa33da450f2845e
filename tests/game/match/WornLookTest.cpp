/*
 * Crosses each category with a table of sprite paths and checks that WornLook::isItemOf accepts a
 * path only when it names an item in that category's own items folder. A row holds a function
 * instead of a fixed path, so the same seven rows yield paths for whichever category the parameter
 * supplies.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalog/CategoryTraits.h"
#include "match/WornLook.h"

using namespace velmora;

namespace {

// What a layer may show, and whether the category counts as worn with it.
struct SpriteCase {
  const char* name;
  std::string (*sprite)(Category c);
  bool worn;
};

std::string folder(Category c) { return std::string(categoryInfo(c).key); }

const SpriteCase kSpriteCases[] = {
    {"CoreItem", [](Category c) { return "items/" + folder(c) + "/03"; }, true},
    {"ThemeItem", [](Category c) { return "items/" + folder(c) + "/t_beach_2"; }, true},
    {"Nothing", [](Category) { return std::string(); }, false},
    {"TheFolderAlone", [](Category c) { return "items/" + folder(c) + "/"; }, false},
    {"ItsIcon", [](Category c) { return "icons/" + folder(c) + "/03"; }, false},
    {"TheModelsOwnLook", [](Category c) { return "model/face/" + folder(c); }, false},
    {"AnotherCategorysItem",
     [](Category c) { return std::string(c == Category::Top ? "items/bottom/03" : "items/top/03"); }, false},
};

class WornLookTest : public ::testing::TestWithParam<std::tuple<size_t, SpriteCase>> {};

TEST_P(WornLookTest, ALayerWearsAnItemOnlyWhenItShowsOneOfItsCategory) {
  const Category c = static_cast<Category>(std::get<0>(GetParam()));
  const SpriteCase& s = std::get<1>(GetParam());
  EXPECT_EQ(WornLook::isItemOf(s.sprite(c), c), s.worn) << categoryInfo(c).key << " showing " << s.sprite(c);
}

// Range leaves out its end, so the casts to Category cover the values 0 to kCategoryCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryCategory, WornLookTest,
                         ::testing::Combine(::testing::Range<size_t>(0, kCategoryCount),
                                            ::testing::ValuesIn(kSpriteCases)),
                         [](const auto& info) {
                           // The key and the row's name become part of a gtest name, so both may
                           // hold only letters, digits and underscores, and each pair must be
                           // unique.
                           return std::string(categoryInfo(static_cast<Category>(std::get<0>(info.param))).key) +
                                  "_" + std::get<1>(info.param).name;
                         });

}  // namespace
