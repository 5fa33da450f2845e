#include "scenes/kit/Style.h"

namespace velmora::kit {

const Style& style() {
  // Built on first use: panels are built from static scene builders at any time after start-up.
  static const Style table;
  return table;
}

}  // namespace velmora::kit
