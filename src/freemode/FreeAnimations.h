#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

namespace velmora::freemode {

/// The free mode's animation controller of that name (under assets/freemode/animations).
inline std::string freeClip(const std::string& name) { return "../freemode/animations/" + name; }

/// Puts an animator playing that controller on an object; it starts disabled unless `on`.
inline engine::Animator* animate(engine::GameObject* go, const std::string& controller, bool on = true) {
  auto* a = go->AddComponent<engine::Animator>();
  a->controller = freeClip(controller);
  a->setEnabled(on);
  return a;
}

}  // namespace velmora::freemode
