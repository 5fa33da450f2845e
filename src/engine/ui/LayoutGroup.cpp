#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Inspector.h"

namespace engine {
using LayoutKind = LayoutGroup::Kind;
using LayoutAlign = LayoutGroup::Align;
ENGINE_ENUM(LayoutKind, {{0, "Horizontal"}, {1, "Vertical"}, {2, "Grid"}});
ENGINE_ENUM(LayoutAlign, {{0, "Keep"}, {1, "Start"}, {2, "Center"}, {3, "End"}});

ENGINE_INSPECT(LayoutGroup) {
  cls.field("kind", &LayoutGroup::kind);
  cls.field("spacing", &LayoutGroup::spacing);
  cls.field("columns", &LayoutGroup::columns);
  cls.field("fitContent", &LayoutGroup::fitContent);
  cls.field("mainAlign", &LayoutGroup::mainAlign);
  cls.field("crossAlign", &LayoutGroup::crossAlign);
  cls.field("expandChildren", &LayoutGroup::expandChildren);
  cls.property("enabled", [](LayoutGroup& l) { return l.enabled(); }, [](LayoutGroup& l, bool on) { l.setEnabled(on); });
  cls.op("layoutNow", &LayoutGroup::layoutNow);
}

namespace {

float& axis(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float axisOf(const Rect& r, int a) { return a == 0 ? r.w : r.h; }

// Free space times the alignment's share of it: none at the start, half centred, all at the end.
float alignShare(LayoutGroup::Align a, float freeSpace) {
  if (a == LayoutGroup::Align::Center) return freeSpace * 0.5f;
  if (a == LayoutGroup::Align::End) return freeSpace;
  return 0.0f;
}

// Places a child on one axis with a point anchor at the group's leading edge, so its rectangle
// starts at `start` and is `size` long.
void placeOnAxis(Transform& t, int a, float start, float size) {
  axis(t.anchorMin, a) = 0;
  axis(t.anchorMax, a) = 0;
  axis(t.sizeDelta, a) = size;
  axis(t.anchoredPosition, a) = start + axis(t.pivot, a) * size;
}

bool laidOut(const GameObject& child) { return child.activeSelf() && !child.destroyed(); }

}  // namespace

void LayoutGroup::layoutNow() {
  GameObject* go = gameObject();
  if (!go) return;
  Transform& own = go->transform();
  const float padStart[2] = {paddingLeft, paddingTop};
  const float padEnd[2] = {paddingRight, paddingBottom};
  int cols = std::max(1, columns);

  if (kind == Kind::Grid) {
    int count = 0;
    for (auto& child : go->children())
      if (laidOut(*child)) ++count;
    int rows = (count + cols - 1) / cols;
    if (fitContent && own.anchorMin.y == own.anchorMax.y)
      own.sizeDelta.y = paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing;
    Rect r = own.rect();
    // The block of cells is aligned horizontally inside the padding by mainAlign.
    float blockW = std::min(count, cols) * cellSize.x + std::max(0, std::min(count, cols) - 1) * spacing;
    float x0 = paddingLeft + alignShare(mainAlign, r.w - paddingLeft - paddingRight - blockW);
    int index = 0;
    for (auto& child : go->children()) {
      if (!laidOut(*child)) continue;
      Transform& t = child->transform();
      int col = index % cols, row = index / cols;
      placeOnAxis(t, 0, x0 + col * (cellSize.x + spacing), cellSize.x);
      placeOnAxis(t, 1, paddingTop + row * (cellSize.y + spacing), cellSize.y);
      ++index;
    }
    return;
  }

  const int a = kind == Kind::Horizontal ? 0 : 1;  // the flow axis
  const int b = 1 - a;                             // across it
  // First pass: the extent of the run, so the group can fit it and align it.
  Rect before = own.rect();
  int count = 0;
  float extent = 0;
  for (auto& child : go->children()) {
    if (!laidOut(*child)) continue;
    extent += axisOf(child->transform().localRect(before), a);
    ++count;
  }
  if (count > 1) extent += spacing * static_cast<float>(count - 1);
  if (fitContent && axis(own.anchorMin, a) == axis(own.anchorMax, a))
    axis(own.sizeDelta, a) = padStart[a] + extent + padEnd[a];

  Rect r = own.rect();
  float inner[2] = {r.w - paddingLeft - paddingRight, r.h - paddingTop - paddingBottom};
  float cursor = padStart[a] + alignShare(mainAlign, inner[a] - extent);
  for (auto& child : go->children()) {
    if (!laidOut(*child)) continue;
    Transform& t = child->transform();
    Rect cr = t.localRect(before);  // measured as in the first pass, so the run keeps its extent
    float len = axisOf(cr, a);
    placeOnAxis(t, a, cursor, len);
    cursor += len + spacing;
    if (expandChildren) {
      placeOnAxis(t, b, padStart[b], inner[b]);
    } else if (crossAlign != Align::Keep) {
      float across = axisOf(cr, b);
      placeOnAxis(t, b, padStart[b] + alignShare(crossAlign, inner[b] - across), across);
    }
  }
}

}  // namespace engine
