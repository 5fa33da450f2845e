#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

namespace velmora::freemode {

/// The model's face as the place make-up goes on: each kind of make-up has a routine that plays
/// its tool animation while the layer fades in, with the lists blocked until it ends.
class dropArea : public engine::Behaviour<dropArea> {
 public:
  static inline engine::ClassInstance<dropArea> instance;
  using Layer = engine::Weak<engine::Image>;
  using Sprites = std::vector<std::string>;

  Layer lipsticks, foundation, blush, eyeLiners, eyeBrows, eyeBrowsDefault, eyeLashes, eyeShadow, closedEyeShadow,
      contour;
  std::string foundationSprite, contourSprite;
  Sprites blushSprite, eyeLinersSprite, eyeBrowsSprite, eyeLashesSprite, eyeShadowSprite, closedEyeShadowSprite;
  engine::Weak<engine::GameObject> buttonLock2;
  /// The kind of make-up last started.
  std::string Object;

  /// The tint of foundation shade `number` (1 to 3); false for any other number.
  static bool foundationTint(int number, engine::Color& tint);

  /// A dragged tool let go: over the face, it starts the routine of the make-up in hand.
  static void dropTool(engine::Component* tool);
  /// Starts the routine of the make-up kind stored under "selectedObject".
  void onDragEnded();
  /// True while a routine runs.
  bool busy() const { return running_ > 0; }

  void OnEnable() override;

 private:
  struct Fade;
  engine::Routine fade(Fade f);
  int running_ = 0;
};

}  // namespace velmora::freemode
