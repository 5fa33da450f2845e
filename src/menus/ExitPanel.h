#pragma once
#include "menus/QuestionPanel.h"

namespace velmora {

/// The exit question: Quit (accept) or Stay (decline).
struct ExitPanel : QuestionPanel {
  /// Builds the panel, hidden.
  static ExitPanel build();
};

}  // namespace velmora
