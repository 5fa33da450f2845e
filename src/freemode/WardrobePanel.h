#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The two halves of the free-mode wardrobe: the dress-up and the make-up panel, each a column
/// of category tabs beside one list at a time. Tabs and lists are indexed by tab number.
struct WardrobeHandles {
  using Obj = engine::Weak<engine::GameObject>;
  Obj root, dressup, makeup;
  /// The tab backgrounds and buttons, by tab number (0 to 17).
  std::vector<engine::Weak<engine::Image>> categories;
  std::vector<engine::Weak<engine::Button>> tabs;
  /// The list objects, by tab number; each is a scroll list whose content holds the buttons.
  std::vector<Obj> lists;
  Obj hairCutList;
  /// The hidden item button every list copies.
  Obj itemTemplate;
  /// Covers the lists while a make-up routine runs.
  Obj buttonLock2;
  KIT_HANDLES(root, dressup, makeup, categories, tabs, lists, hairCutList, itemTemplate, buttonLock2)
};

/// Builds the wardrobe along the right and bottom edges of a canvas, below its top bar.
WardrobeHandles buildWardrobePanel(engine::GameObject* canvas);

/// The list codes of the tabs, by tab number.
inline constexpr int kTabCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 20, 22, 24};

}  // namespace velmora::freemode
