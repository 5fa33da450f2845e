#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora::freemode {

struct StyleMatchHandles;

/// The mini game: a piece of clothing is shown, and the player finds it among three.
class StyleMatchGame : public engine::Behaviour<StyleMatchGame> {
 public:
  std::vector<std::string> items;
  engine::Weak<engine::Image> target;
  std::vector<engine::Weak<engine::Image>> choices;
  engine::Weak<engine::Text> scoreText;
  int score = 0;
  int answer = 0;

  /// Takes the board's pictures and score.
  void bind(const StyleMatchHandles& h);
  /// A choice tapped: a right one scores and deals a new round.
  void choose(int index);
  /// Deals a new round.
  void deal();
  /// Back to the menu.
  void back();
  void Start() override;
};

}  // namespace velmora::freemode
