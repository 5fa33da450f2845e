#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The free-mode model: every layer the wardrobe and the make-up put sprites on, in the rig's
/// drawing order, the effects shown when a layer changes, and the face area with its tools.
struct ModelHandles {
  using Layer = engine::Weak<engine::Image>;
  using Obj = engine::Weak<engine::GameObject>;
  Obj girl;
  Layer body, foundationBody, defaultpant, pantTop, pantMid, pantBottom, defaultshirt, shirtTop, fullTop, fullMid,
      fullBottom, shoes, necklace, bag, face, foundation, blush, contour, lipstick, lensLeft, lensRight, eyeShadow,
      lashes, liner, closedEyeShadow, eyeBrowDefault, eyebrows, nosepin, hairs, earrings;
  Obj hairsDefault;
  Obj fullTopHeart, fullMidHeart, fullBottomHeart, shirtTopHeart, pantTopHeart, pantMidHeart, pantBottomHeart;
  Obj shoesShine, necklaceShine, earringsShine, nosepinShine, bagShine;
  /// The face area: the drop area's object, with the make-up backdrop and the tools below it.
  Obj faceArea, lipstickBg, tools;
  Obj lipstickTool, linerTool, eyeShadowTool, lashesTool, eyeBrowTool, blushTool, contourTool, foundationTool;
  KIT_HANDLES(girl, body, defaultpant, defaultshirt, shirtTop, fullTop, fullMid, fullBottom, pantTop, pantMid,
              pantBottom, shoes, necklace, bag, face, foundation, foundationBody, blush, contour, lipstick, lensLeft,
              lensRight, eyeShadow, lashes, liner, closedEyeShadow, eyeBrowDefault, eyebrows, nosepin, hairs,
              earrings, hairsDefault, fullTopHeart, fullMidHeart, fullBottomHeart, shirtTopHeart, pantTopHeart,
              pantMidHeart, pantBottomHeart, shoesShine, necklaceShine, earringsShine, nosepinShine, bagShine,
              faceArea, lipstickBg, tools, lipstickTool, linerTool, eyeShadowTool, lashesTool, eyeBrowTool,
              blushTool, contourTool, foundationTool)
};

/// Builds the model of base set `set` ("model0", ...) in a box of a parent, fitted to its height.
ModelHandles buildModelPanel(engine::GameObject* parent, const kit::Place& where, const std::string& set);

}  // namespace velmora::freemode
