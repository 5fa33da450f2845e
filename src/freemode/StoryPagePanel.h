#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// One page of the story: its picture and the text that types itself out.
struct StoryPageHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Text> text;
  KIT_HANDLES(root, text)
};
/// Builds page `number` (1-based) over a picture; every page but the first starts hidden.
StoryPageHandles buildStoryPagePanel(engine::GameObject* pages, int number, const std::string& picture);

}  // namespace velmora::freemode
