#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Camera;
class Canvas;
class Component;
class GameObject;
class Graphic;
class Selectable;
class SpriteRenderer;
class World;

/// One walk over the loaded scenes that places every drawn object: its matrix to reference
/// space computed top-down (one multiplication per object), its rectangle, the opacity and
/// interaction state of the canvas groups above it and the clip of the masks above it. The
/// renderer draws from it and the input system hit-tests on it. Storage is reused between walks.
class SceneLayout {
 public:
  struct Node {
    GameObject* object = nullptr;
    Affine matrix;
    Rect rect;
    float alpha = 1.0f;
    /// Index into clips(), or -1.
    int clip = -1;
    /// Every canvas group above allows interaction / blocks raycasts.
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  struct Item {
    Graphic* graphic = nullptr;
    uint32_t node = 0;
  };
  struct SpriteItem {
    SpriteRenderer* renderer = nullptr;
    uint32_t node = 0;
    int order = 0;
    uint32_t sequence = 0;
  };
  struct CanvasEntry {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    uint32_t sequence = 0;
    /// Range of its graphics in items().
    uint32_t begin = 0, end = 0;
  };
  /// The graphic hit by a raycast and the state of its place in the tree.
  struct Hit {
    Graphic* graphic = nullptr;
    bool interactable = true;
  };

  /// Walks the loaded scenes of the world; sprites and canvases come out sorted for drawing.
  /// When applyTransitions is set, every control's state tint is refreshed on the way.
  void build(World& world, bool applyTransitions);
  /// Walks one object's tree alone, placed on the reference screen as a root would be (what
  /// lies above it, a hidden canvas included, is not applied): a capture of one picture.
  void buildObject(GameObject* root, bool applyTransitions);

  /// Every placed object, in hierarchy order.
  const std::vector<Node>& nodes() const { return nodes_; }
  /// The canvas graphics, each canvas's in hierarchy order.
  const std::vector<Item>& items() const { return items_; }
  /// The sprite renderers in drawing order.
  const std::vector<SpriteItem>& sprites() const { return sprites_; }
  /// The root canvases in drawing order.
  const std::vector<CanvasEntry>& canvases() const { return canvases_; }
  /// Clip rectangles in reference pixels, indexed by Node::clip.
  const std::vector<Rect>& clips() const { return clips_; }
  /// The first active camera met in the walk, or null.
  const Camera* camera() const { return camera_; }

  /// The topmost raycast-target graphic at a reference point, in reverse drawing order.
  Hit raycast(Vec2 refPos) const;

 private:
  void clear();
  void sortForDrawing();
  void visit(GameObject* go, const Affine& parentMatrix, const Rect& parentRect, float alpha, int clip,
             int canvas, bool interactable, bool blocks, bool applyTransitions);
  bool hits(const Node& n, Vec2 p) const;

  std::vector<Node> nodes_;
  std::vector<Item> items_;
  std::vector<SpriteItem> sprites_;
  std::vector<CanvasEntry> canvases_;
  std::vector<Rect> clips_;
  std::vector<GameObject*> viewports_;
  uint32_t sequence_ = 0;
  const Camera* camera_ = nullptr;
};

/// Kinds of engine component the layout and the input system look for, found once per dynamic type.
enum ComponentKind : uint32_t {
  kKindGraphic = 1u << 0,
  kKindSprite = 1u << 1,
  kKindCanvas = 1u << 2,
  kKindCanvasGroup = 1u << 3,
  kKindRectMask = 1u << 4,
  kKindScrollRect = 1u << 5,
  kKindSelectable = 1u << 6,
  kKindPointerTarget = 1u << 7,
  kKindCamera = 1u << 8,
};
/// The kind bits of a component (cached per dynamic type, so a lookup costs one hash probe).
uint32_t componentKind(const Component* c);

}  // namespace engine
