#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace velmora::freemode {

/// Sizes the objective strip to what it says: the client's name alone, or the name over the
/// wish when the wish is set, its lines whole.
class ObjectiveStrip : public engine::Behaviour<ObjectiveStrip> {
 public:
  /// The wish's text; its object is shown only while it says something.
  engine::Weak<engine::Text> body;
  /// The strip's height with the name alone and with the wish under it.
  float nameHeight = 0;
  float fullHeight = 0;
  void Update() override;
};

}  // namespace velmora::freemode
