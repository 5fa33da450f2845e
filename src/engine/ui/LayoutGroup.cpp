#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Inspector.h"

namespace engine {
using LayoutKind = LayoutGroup::Kind;
ENGINE_ENUM(LayoutKind, {{0, "Horizontal"}, {1, "Vertical"}, {2, "Grid"}});

ENGINE_INSPECT(LayoutGroup) {
  cls.field("kind", &LayoutGroup::kind);
  cls.field("spacing", &LayoutGroup::spacing);
  cls.field("columns", &LayoutGroup::columns);
  cls.field("fitContent", &LayoutGroup::fitContent);
  cls.property("enabled", [](LayoutGroup& l) { return l.enabled(); }, [](LayoutGroup& l, bool on) { l.setEnabled(on); });
  cls.op("layoutNow", &LayoutGroup::layoutNow);
}

void LayoutGroup::layoutNow() {
  GameObject* go = gameObject();
  if (!go) return;
  Transform& own = go->transform();
  Rect parentRect = own.rect();
  int index = 0;
  float cursor = kind == Kind::Horizontal ? paddingLeft : paddingTop;
  int cols = std::max(1, columns);
  for (auto& child : go->children()) {
    if (!child->activeSelf() || child->destroyed()) continue;
    Transform& t = child->transform();
    if (kind == Kind::Grid) {
      int col = index % cols, row = index / cols;
      t.anchorMin.x = 0;
      t.anchorMin.y = 0;
      t.anchorMax.x = 0;
      t.anchorMax.y = 0;
      t.sizeDelta.x = cellSize.x;
      t.sizeDelta.y = cellSize.y;
      t.anchoredPosition.x = paddingLeft + col * (cellSize.x + spacing) + t.pivot.x * cellSize.x;
      t.anchoredPosition.y = paddingTop + row * (cellSize.y + spacing) + t.pivot.y * cellSize.y;
    } else if (kind == Kind::Vertical) {
      float h = t.localRect(parentRect).h;
      t.anchorMin.y = 0;
      t.anchorMax.y = 0;
      t.sizeDelta.y = h;
      t.anchoredPosition.y = cursor + t.pivot.y * h;
      cursor += h + spacing;
    } else {
      float w = t.localRect(parentRect).w;
      t.anchorMin.x = 0;
      t.anchorMax.x = 0;
      t.sizeDelta.x = w;
      t.anchoredPosition.x = cursor + t.pivot.x * w;
      cursor += w + spacing;
    }
    ++index;
  }
  if (!fitContent) return;
  if (kind == Kind::Grid) {
    int rows = (index + cols - 1) / cols;
    float h = paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing;
    if (own.anchorMin.y == own.anchorMax.y) own.sizeDelta.y = h;
  } else if (kind == Kind::Vertical) {
    float h = (index > 0 ? cursor - spacing : cursor) + paddingBottom;
    if (own.anchorMin.y == own.anchorMax.y) own.sizeDelta.y = h;
  } else {
    float w = (index > 0 ? cursor - spacing : cursor) + paddingRight;
    if (own.anchorMin.x == own.anchorMax.x) own.sizeDelta.x = w;
  }
}

}  // namespace engine
