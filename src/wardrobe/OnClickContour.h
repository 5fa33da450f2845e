#pragma once
#include "engine/Component.h"
#include "match/LevelData.h"

namespace velmora {

/// A contour item holder; no level offers contours, so no button is ever made for it.
class OnClickContour : public engine::Behaviour<OnClickContour> {
 public:
  ClassContour contour;
};

}  // namespace velmora
