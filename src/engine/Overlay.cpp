/*
 * Keeps one process-wide list of overlays in registration order; adding one that is already listed
 * leaves its position unchanged.
 */
#include "engine/Overlay.h"

#include <algorithm>
#include <vector>

#include "engine/Overlays.h"

namespace engine {

std::vector<Overlay*>& overlays() {
  static std::vector<Overlay*> list;
  return list;
}

void addOverlay(Overlay* o) {
  auto& l = overlays();
  if (std::find(l.begin(), l.end(), o) == l.end()) l.push_back(o);
}

void removeOverlay(Overlay* o) { std::erase(overlays(), o); }

}  // namespace engine
