/*
 * Holds play counts by sound name; map entries stay put, so pools can keep pointers to them.
 */
#include "audio/AudioPool.h"

namespace velmora {

std::map<std::string, int>& SoundStats::plays() {
  static std::map<std::string, int> counts;
  return counts;
}

int SoundStats::count(const std::string& name) {
  auto it = plays().find(name);
  return it == plays().end() ? 0 : it->second;
}

}  // namespace velmora
