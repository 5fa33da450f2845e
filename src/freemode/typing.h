#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"

namespace velmora::freemode {

/// One page of the story: its text types itself out a character at a time, then the page's
/// canvas animation moves the story on; pages 2, 3 and 8 have steps of their own.
class typing : public engine::Behaviour<typing> {
 public:
  /// Seconds per character.
  static inline float delay = 0.03f;
  std::string fullText;
  std::string currentText;
  engine::Weak<engine::AudioSource> typingSound;
  engine::Weak<engine::AudioSource> planeSound;
  /// The story's canvas, whose animator turns the pages.
  engine::Weak<engine::GameObject> canvas;
  /// The text the page types into.
  engine::Weak<engine::Text> pageText;
  std::string animationNamee;
  /// The page number.
  int bg = 1;

  void Start() override;

 private:
  engine::Routine typeText();
};

}  // namespace velmora::freemode
