#include "scenes/kit/ScrollList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace velmora::kit {

ScrollListHandles scrollList(engine::GameObject* parent, const std::string& name, const Place& where,
                             const ScrollSpec& spec) {
  ScrollListHandles h;
  engine::GameObject* root = box(parent, name, where);
  // A clear graphic under the whole list, so a drag that starts between items still scrolls it.
  auto* catcher = root->AddComponent<engine::Image>();
  catcher->color = engine::Color::rgba(0, 0, 0, 0);
  auto* scroll = root->AddComponent<engine::ScrollRect>();
  engine::GameObject* viewport = box(root, "Viewport", Place::fill());
  viewport->AddComponent<engine::RectMask>();
  engine::GameObject* content = engine::GameObject::Create("Content", viewport);
  engine::Transform& t = content->transform();
  if (spec.horizontal) {
    // Pinned to the left edge, as tall as the list, as wide as its items.
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 1};
    t.pivot = {0, 0.5f};
  } else {
    // Pinned to the top edge, as wide as the list, as tall as its items.
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0.5f, 0};
  }
  t.sizeDelta = {0, 0};
  t.anchoredPosition = {0, 0};
  auto* layout = content->AddComponent<engine::LayoutGroup>();
  Flow flow = spec.flow;
  flow.fit = true;
  applyFlow(layout, flow);
  if (spec.columns > 0 && !spec.horizontal) {
    layout->kind = engine::LayoutGroup::Kind::Grid;
    layout->columns = spec.columns;
    layout->cellSize = spec.cell;
  } else {
    layout->kind = spec.horizontal ? engine::LayoutGroup::Kind::Horizontal : engine::LayoutGroup::Kind::Vertical;
  }
  scroll->content = content;
  scroll->viewport = viewport;
  scroll->horizontal = spec.horizontal;
  scroll->vertical = !spec.horizontal;
  h.scroll = scroll;
  h.viewport = viewport;
  h.content = content;
  h.layout = layout;
  return h;
}

}  // namespace velmora::kit
