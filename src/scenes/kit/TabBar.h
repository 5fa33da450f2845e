#pragma once
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "scenes/kit/Bind.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Layout.h"

namespace velmora::kit {

/// One tab of a tab bar: its object name, icon sprite, optional caption and click action.
struct TabSpec {
  std::string name{};
  std::string icon{};
  std::string caption{};
  Action onClick{};
};

/// The parts of a tab bar, one entry per tab in table order.
struct TabBarHandles {
  engine::Weak<engine::LayoutGroup> bar;
  std::vector<engine::Weak<engine::Button>> tabs;
  std::vector<engine::Weak<engine::Image>> backgrounds;
  std::vector<engine::Weak<engine::Image>> icons;
  KIT_HANDLES(bar, tabs, backgrounds, icons)
};

/// A row (or, with vertical, a column) of tabs built from a table; tab `selected` starts shown
/// as selected (-1: none).
TabBarHandles tabBar(engine::GameObject* parent, const std::string& name, const Place& where,
                     const std::vector<TabSpec>& tabs, int selected = 0, bool vertical = false);
/// Shows tab `index` as the selected one and the others as not selected (out of range: none).
void selectTab(const TabBarHandles& bar, int index);

}  // namespace velmora::kit
