/*
 * Creates one shared Services on the first call, its pointers null.
 */
#include "platform/Services.h"

namespace platform {

Services& services() {
  static Services instance;
  return instance;
}

}  // namespace platform
