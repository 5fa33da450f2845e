/*
 * Shows the contour record's index in the inspector and does nothing else.
 */
#include "wardrobe/OnClickContour.h"

#include "engine/Inspector.h"

namespace velmora {

ENGINE_INSPECT(OnClickContour) {
  cls.property("contour.index", [](OnClickContour& c) { return static_cast<int>(c.contour.index); });
}

}  // namespace velmora
