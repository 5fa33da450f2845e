#pragma once
#include "engine/Component.h"

namespace engine {

/// The root of a UI tree: the graphics below it are drawn while it is enabled, above every
/// sprite renderer. Canvases draw in order of `sortingOrder`, then hierarchy order; a canvas
/// below another canvas is drawn as part of it (its own enabled flag still switches its subtree).
/// A root canvas (none above it) covers its parent, the whole screen at a scene root: it
/// stretches its rectangle over it when it awakes.
class Canvas : public Behaviour<Canvas> {
 public:
  int sortingOrder = 0;
  void Awake() override;
};

/// Clips the drawing and the hit testing of everything below its object to its rectangle.
class RectMask : public Behaviour<RectMask> {};

}  // namespace engine
