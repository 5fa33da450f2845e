#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora::freemode {

/// One page of the story: its picture and the text that types itself out.
struct StoryPageHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Text> text;
  KIT_HANDLES(root, text)
};
/// Builds page `number` (1-based) over a picture; every page but the first starts hidden. A card
/// picture ("scenes/card_...") carries `caption` on its name plate.
StoryPageHandles buildStoryPagePanel(engine::GameObject* pages, int number, const std::string& picture,
                                     const std::string& caption = "");

}  // namespace velmora::freemode
