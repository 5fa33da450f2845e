#include "freemode/ObjectiveStrip.h"

#include "engine/Inspector.h"

namespace velmora::freemode {

void ObjectiveStrip::Update() {
  engine::Text* text = body.get();
  if (!text) return;
  // The wish is set once the game scene reads its level; an empty line would only leave a gap.
  const bool says = !text->text.empty();
  engine::GameObject* line = text->gameObject();
  if (line->activeSelf() != says) line->SetActive(says);
  engine::Transform& t = gameObject()->transform();
  const float height = says ? fullHeight : nameHeight;
  if (t.sizeDelta.y != height) t.sizeDelta.y = height;
}

}  // namespace velmora::freemode

using velmora::freemode::ObjectiveStrip;
ENGINE_INSPECT(ObjectiveStrip) {
  cls.field("body", &ObjectiveStrip::body).required();
}
