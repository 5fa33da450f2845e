#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

/// Names the opponent the shuffle drew wherever the match shows her: her name from the profile,
/// and her avatar as the wardrobe panel set it on the top bar (`source`), each time it is shown.
class RivalBadge : public engine::Behaviour<RivalBadge> {
 public:
  std::vector<engine::Weak<engine::Text>> names;
  engine::Weak<engine::Image> source;
  std::vector<engine::Weak<engine::Image>> avatars;

  void OnEnable() override;
};

}  // namespace velmora
