/*
 * Walks object trees depth first, turning active objects into nodes in reference space and
 * drawable components into items or sprites that refer to their node by index. build and
 * buildObject both clear, visit and then sort. visit hands matrix, rectangle, opacity, clip and
 * interaction state down as arguments, while the member vectors collect the results of the whole
 * walk. Sprites and canvases share one sequence counter, which records the order they were met in.
 * raycast reads the sorted lists backwards, so it sees the placement of the last walk, not
 * movement since.
 */
#include "engine/render/SceneLayout.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {
namespace {

constexpr Rect kScreen{0, 0, 1080, 1920};

// Takes the box around all four transformed corners, because under rotation or a negative scale
// any corner can be the extreme one. A 100 x 50 rectangle turned by 90 degrees gives a 50 x 100
// box.
Rect boundsOf(const Affine& m, const Rect& r) {
  Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
               m.apply({r.x + r.w, r.y + r.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

uint32_t componentKind(const Component* c) {
  // The walk meets every component of every object each frame; the casts are done once per type.
  static std::unordered_map<std::type_index, uint32_t> kinds;
  std::type_index t(typeid(*c));
  if (auto it = kinds.find(t); it != kinds.end()) return it->second;
  uint32_t k = 0;
  // The bits add up: a sprite renderer is also a Graphic and carries both, which lets visit list
  // it as a canvas item when it sits below a canvas.
  if (dynamic_cast<const Graphic*>(c)) k |= kKindGraphic;
  if (dynamic_cast<const SpriteRenderer*>(c)) k |= kKindSprite;
  if (dynamic_cast<const Canvas*>(c)) k |= kKindCanvas;
  if (dynamic_cast<const CanvasGroup*>(c)) k |= kKindCanvasGroup;
  if (dynamic_cast<const RectMask*>(c)) k |= kKindRectMask;
  if (dynamic_cast<const ScrollRect*>(c)) k |= kKindScrollRect;
  if (dynamic_cast<const Selectable*>(c)) k |= kKindSelectable;
  if (dynamic_cast<const PointerTarget*>(c)) k |= kKindPointerTarget;
  if (dynamic_cast<const Camera*>(c)) k |= kKindCamera;
  kinds.emplace(t, k);
  return k;
}

void SceneLayout::clear() {
  nodes_.clear();
  items_.clear();
  sprites_.clear();
  canvases_.clear();
  clips_.clear();
  viewports_.clear();
  sequence_ = 0;
  camera_ = nullptr;
}

void SceneLayout::build(World& world, bool applyTransitions) {
  clear();
  for (Scene* scene : world.loadedScenes()) {
    if (!scene->running()) continue;
    for (auto& root : scene->roots())
      visit(root.get(), Affine{}, kScreen, 1.0f, -1, -1, true, true, applyTransitions);
  }
  sortForDrawing();
}

void SceneLayout::buildObject(GameObject* root, bool applyTransitions) {
  clear();
  if (root) visit(root, Affine{}, kScreen, 1.0f, -1, -1, true, true, applyTransitions);
  sortForDrawing();
}

// std::sort is not stable, so the sequence number settles ties: two sprites of order 0 met as 3
// and 7 stay in that order.
void SceneLayout::sortForDrawing() {
  std::sort(sprites_.begin(), sprites_.end(), [](const SpriteItem& a, const SpriteItem& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  std::sort(canvases_.begin(), canvases_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
  });
}

void SceneLayout::visit(GameObject* go, const Affine& parentMatrix, const Rect& parentRect, float alpha, int clip,
                        int canvas, bool interactable, bool blocks, bool applyTransitions) {
  // Returning here drops the whole subtree, so an active child of an inactive object gets no node
  // either.
  if (!go->activeSelf() || go->destroyed()) return;
  const Transform& t = go->transform();
  Rect rect = t.localRect(parentRect);
  Affine matrix = parentMatrix * t.localMatrix(parentRect);

  int ownCanvas = -1;
  bool clipHere = false;
  // viewports_ works as a stack: entries pushed for this object are cut off again on each way out,
  // so a scroll rect's viewport is matched only at its own object or below.
  size_t viewportsBefore = viewports_.size();
  for (auto& cp : go->components()) {
    Component* c = cp.get();
    uint32_t kind = componentKind(c);
    if (kind & kKindCanvas) {
      // A disabled canvas hides everything below it, nested or not.
      if (!c->enabled()) {
        viewports_.resize(viewportsBefore);
        return;
      }
      // Only a canvas with none above it opens an entry. A nested one adds its graphics to the
      // range of the outer canvas, and its own sortingOrder is not used.
      if (canvas < 0 && ownCanvas < 0) {
        ownCanvas = static_cast<int>(canvases_.size());
        CanvasEntry e;
        e.canvas = static_cast<Canvas*>(c);
        e.sortingOrder = e.canvas->sortingOrder;
        e.sequence = sequence_++;
        e.begin = e.end = static_cast<uint32_t>(items_.size());
        canvases_.push_back(e);
      }
    }
    // A disabled group, mask, camera or scroll rect is skipped, but the object and its children
    // are still placed.
    if (!c->isActiveAndEnabled()) continue;
    if (kind & kKindCanvasGroup) {
      auto* g = static_cast<CanvasGroup*>(c);
      // Groups multiply down the tree: 0.5 above and 0.5 here give 0.25. The node is pushed after
      // this loop, so a group also affects graphics on its own object.
      alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      interactable = interactable && g->interactable;
      blocks = blocks && g->blocksRaycasts;
    }
    if (kind & kKindRectMask) clipHere = true;
    if ((kind & kKindCamera) && !camera_) camera_ = static_cast<const Camera*>(c);
    if (kind & kKindScrollRect) viewports_.push_back(static_cast<ScrollRect*>(c)->viewportObject());
  }
  if (ownCanvas >= 0) canvas = ownCanvas;
  if (!clipHere)
    for (size_t i = 0; i < viewports_.size(); ++i)
      if (viewports_[i] == go) clipHere = true;
  if (clipHere) {
    Rect r = boundsOf(matrix, rect);
    // Narrowing by the inherited clip means a node needs just one index, and a mask can never show
    // more than the masks around it.
    if (clip >= 0) r = intersect(r, clips_[static_cast<size_t>(clip)]);
    clip = static_cast<int>(clips_.size());
    clips_.push_back(r);
  }

  uint32_t nodeIndex = static_cast<uint32_t>(nodes_.size());
  // The node must be stored before the items below, which keep nodeIndex; an index stays valid
  // when the vector grows.
  nodes_.push_back({go, matrix, rect, alpha, clip, interactable, blocks});
  for (auto& cp : go->components()) {
    Component* c = cp.get();
    uint32_t kind = componentKind(c);
    if (!(kind & (kKindGraphic | kKindSelectable)) || !c->isActiveAndEnabled() || !c->alive()) continue;
    if (kind & kKindSelectable) {
      if (applyTransitions) static_cast<Selectable*>(c)->applyTransition(interactable);
    }
    // A sprite renderer below a canvas is drawn with that canvas's graphics, in hierarchy order,
    // so a scene-style figure can sit inside a panel (a picture of a look in a list).
    if ((kind & kKindSprite) && canvas < 0) {
      auto* s = static_cast<SpriteRenderer*>(c);
      sprites_.push_back({s, nodeIndex, s->order, sequence_++});
    } else if ((kind & kKindGraphic) && canvas >= 0) {
      items_.push_back({static_cast<Graphic*>(c), nodeIndex});
    }
  }

  for (auto& child : go->children())
    visit(child.get(), matrix, rect, alpha, clip, canvas, interactable, blocks, applyTransitions);

  // The range closes after the children, so begin..end covers every graphic of the subtree in one
  // contiguous run.
  if (ownCanvas >= 0) canvases_[static_cast<size_t>(ownCanvas)].end = static_cast<uint32_t>(items_.size());
  viewports_.resize(viewportsBefore);
}

// The clip is tested in reference space and the rectangle in the object's own space, so a rotated
// graphic is hit by its true shape and not by its bounding box.
bool SceneLayout::hits(const Node& n, Vec2 p) const {
  if (n.clip >= 0 && !clips_[static_cast<size_t>(n.clip)].contains(p)) return false;
  Vec2 local = n.matrix.inverse().apply(p);
  return n.rect.contains(local);
}

SceneLayout::Hit SceneLayout::raycast(Vec2 p) const {
  // Reverse drawing order: the last canvas drawn is on top, and within it the last graphic.
  for (size_t ci = canvases_.size(); ci-- > 0;) {
    const CanvasEntry& ce = canvases_[ci];
    for (uint32_t i = ce.end; i-- > ce.begin;) {
      const Item& it = items_[i];
      if (!it.graphic->raycastTarget) continue;
      const Node& n = nodes_[it.node];
      // A fully transparent node is passed over like one whose group does not block raycasts, and
      // the search goes on to what lies beneath. A non-interactable node still stops the search
      // and reports its state.
      if (!n.blocksRaycasts || n.alpha <= 0.0f) continue;
      if (hits(n, p)) return {it.graphic, n.interactable};
    }
  }
  // Sprites come last because canvases are drawn above them.
  for (size_t i = sprites_.size(); i-- > 0;) {
    const SpriteItem& s = sprites_[i];
    if (!s.renderer->raycastTarget) continue;
    const Node& n = nodes_[s.node];
    if (!n.blocksRaycasts || n.alpha <= 0.0f) continue;
    if (hits(n, p)) return {s.renderer, n.interactable};
  }
  return {};
}

}  // namespace engine
