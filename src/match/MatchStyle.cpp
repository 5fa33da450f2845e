/*
 * Serves one immutable style table, built on the first call.
 */
#include "match/MatchStyle.h"

namespace velmora {

const MatchStyle& matchStyle() {
  static const MatchStyle s;
  return s;
}

}  // namespace velmora
