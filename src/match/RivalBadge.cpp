/*
 * Copies the chosen opponent's name and avatar into the bound texts and images on each enable. A
 * name or avatar that changes while it stays enabled is not picked up until the next enable.
 */
#include "match/RivalBadge.h"

#include "engine/Inspector.h"
#include "profile/DataController.h"

namespace velmora {

void RivalBadge::OnEnable() {
  if (DataController* d = DataController::instance()) {
    const std::string name = d->selectedAIName();
    for (auto& t : names)
      if (engine::Text* text = t.get()) text->text = name;
  }
  // An empty source sprite is not copied, so the avatars keep their current picture.
  if (engine::Image* from = source.get())
    for (auto& a : avatars)
      if (engine::Image* avatar = a.get(); avatar && !from->sprite.empty()) avatar->sprite = from->sprite;
}

}  // namespace velmora

using velmora::RivalBadge;

ENGINE_INSPECT(RivalBadge) {
  cls.field("names", &RivalBadge::names).field("source", &RivalBadge::source).field("avatars", &RivalBadge::avatars);
}
