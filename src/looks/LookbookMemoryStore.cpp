/*
 * Inserts at the front, so cutting the vector's tail discards the oldest looks.
 */
#include "looks/LookbookMemoryStore.h"

namespace velmora {

bool LookbookMemoryStore::add(LookRecord look) {
  look.id = _nextId++;
  _looks.insert(_looks.begin(), std::move(look));
  if (_looks.size() > static_cast<size_t>(kKept)) _looks.resize(kKept);
  return true;
}

}  // namespace velmora
