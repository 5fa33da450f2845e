/*
 * Turns the kit's placements and flows into the engine's transform and layout group settings. The
 * object builders go through box, which creates the object under its parent and places it at once.
 * Rows, columns and grids add a layout group to such a box and differ only in its kind and, for a
 * grid, in the cell settings.
 */
#include "scenes/kit/Layout.h"

namespace velmora::kit {

void place(engine::GameObject* go, const Place& where) {
  engine::Transform& t = go->transform();
  if (where.stretch) {
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 0.5f};
    // Insets of 24 left, 8 top, 24 right and 20 bottom give a sizeDelta of (-48, -28) and a
    // position of (0, -6), which is 6 above the centre because y runs down.
    t.sizeDelta = {-(where.inset.left + where.inset.right), -(where.inset.top + where.inset.bottom)};
    // With stretched anchors the pivot's reference is the parent's centre, so the offset is half
    // the difference of the opposite insets.
    t.anchoredPosition = {(where.inset.left - where.inset.right) * 0.5f, (where.inset.top - where.inset.bottom) * 0.5f};
    return;
  }
  // The anchor is passed a second time as the object's own matching point: at kTopRight with no
  // offset, its top-right corner lies on the parent's.
  t.setRect(where.anchor, where.offset, where.size, where.anchor);
}

engine::GameObject* box(engine::GameObject* parent, const std::string& name, const Place& where) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  place(go, where);
  return go;
}

void applyFlow(engine::LayoutGroup* group, const Flow& flow) {
  group->spacing = flow.spacing;
  group->paddingLeft = flow.padding.left;
  group->paddingTop = flow.padding.top;
  group->paddingRight = flow.padding.right;
  group->paddingBottom = flow.padding.bottom;
  group->mainAlign = flow.main;
  group->crossAlign = flow.cross;
  group->expandChildren = flow.expand;
  group->fitContent = flow.fit;
}

namespace {
engine::LayoutGroup* group(engine::GameObject* parent, const std::string& name, const Place& where,
                           engine::LayoutGroup::Kind kind, const Flow& flow) {
  auto* g = box(parent, name, where)->AddComponent<engine::LayoutGroup>();
  g->kind = kind;
  applyFlow(g, flow);
  return g;
}
}  // namespace

engine::LayoutGroup* row(engine::GameObject* parent, const std::string& name, const Place& where, const Flow& flow) {
  return group(parent, name, where, engine::LayoutGroup::Kind::Horizontal, flow);
}

engine::LayoutGroup* column(engine::GameObject* parent, const std::string& name, const Place& where, const Flow& flow) {
  return group(parent, name, where, engine::LayoutGroup::Kind::Vertical, flow);
}

engine::LayoutGroup* grid(engine::GameObject* parent, const std::string& name, const Place& where, engine::Vec2 cell,
                          int columns, const Flow& flow) {
  auto* g = group(parent, name, where, engine::LayoutGroup::Kind::Grid, flow);
  // Cell size and column count are not part of a Flow, so applyFlow leaves them alone and they are
  // set here.
  g->cellSize = cell;
  g->columns = columns;
  return g;
}

}  // namespace velmora::kit
