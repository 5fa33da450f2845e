#pragma once
#include "menus/QuestionPanel.h"

namespace velmora {

/// The rate-us question under a row of stars: Rate now (accept) or Later (decline).
struct RateUsPanel : QuestionPanel {
  /// Builds the panel, hidden.
  static RateUsPanel build();
};

}  // namespace velmora
