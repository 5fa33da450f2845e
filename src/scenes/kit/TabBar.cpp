/*
 * Builds a row or column of icon buttons from a table and marks one as selected by swapping card
 * sprites. The handle vectors are filled once per tab in table order, so one index names the same
 * tab in tabs, backgrounds and icons. tabBar ends by calling selectTab, which callers can use
 * again on the returned handles; it changes the look only and runs no click action.
 */
#include "scenes/kit/TabBar.h"

#include "engine/GameObject.h"
#include "scenes/kit/Style.h"

namespace velmora::kit {

TabBarHandles tabBar(engine::GameObject* parent, const std::string& name, const Place& where,
                     const std::vector<TabSpec>& tabs, int selected, bool vertical) {
  const Style& s = style();
  Flow flow{.spacing = s.gap.tight, .main = engine::LayoutGroup::Align::Center};
  TabBarHandles h;
  h.bar = vertical ? column(parent, name, where, flow) : row(parent, name, where, flow);
  for (const TabSpec& tab : tabs) {
    ButtonHandles b = iconButton(h.bar->gameObject(), tab.name, Place::sized(s.size.tab), tab.icon, tab.onClick,
                                 s.sprite.tab);
    if (!tab.caption.empty()) {
      // Caption and icon share the card: the icon moves up, the caption sits on the card's
      // lower part, inside its border, where the card is plain.
      engine::Transform& icon = b.icon->gameObject()->transform();
      // Measured from the card's top, the icon's box covers 14 to 106 and the caption's 108 to 148
      // of the 170-pixel tab.
      icon.anchorMin = icon.anchorMax = {0.5f, 0.0f};
      icon.pivot = {0.5f, 0.0f};
      icon.sizeDelta = s.size.tabIconBox;
      icon.anchoredPosition = {0, s.size.tabIconTop};
      auto* caption = box(b.button->gameObject(), "Caption",
                          Place::at(kBottom, s.size.tabCaptionBox, {0, -s.size.tabCaptionBottom}))
                          ->AddComponent<engine::Text>();
      caption->text = tab.caption;
      caption->fontSize = s.font.tabCaption;
      caption->bold = true;
      caption->color = s.color.tabCaption;
      caption->raycastTarget = false;
    }
    h.tabs.push_back(b.button);
    h.backgrounds.push_back(b.background);
    h.icons.push_back(b.icon);
  }
  selectTab(h, selected);
  return h;
}

void selectTab(const TabBarHandles& bar, int index) {
  const Style& s = style();
  for (size_t i = 0; i < bar.backgrounds.size(); ++i)
    if (engine::Image* bg = bar.backgrounds[i].get())
      bg->sprite = static_cast<int>(i) == index ? s.sprite.tabSelected : s.sprite.tab;
}

}  // namespace velmora::kit
