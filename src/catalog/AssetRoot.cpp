/*
 * Chooses the asset folder on each call; an empty VELMORA_ASSETS counts as unset.
 */
#include "catalog/AssetRoot.h"

#include <cstdlib>

namespace velmora {

std::string assetRoot() {
  if (const char* env = std::getenv("VELMORA_ASSETS"); env && *env) return env;
  return VELMORA_ASSET_DIR;
}

}  // namespace velmora
