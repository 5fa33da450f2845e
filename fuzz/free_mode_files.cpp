// Free-mode level and chapter files (the first byte picks which): any text loads with no
// message, or is refused with messages that each name the file; never both, never a throw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "engine/assets/AssetCache.h"
#include "freemode/ChaptersModel.h"
#include "freemode/FreeAssetLoader.h"
#include "freemode/LevelsModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string path = fuzz::writeInput("free.json", data + 1, size - 1);
  std::vector<std::string> errors;
  bool ok = false;
  if (data[0] & 1) {
    velmora::freemode::ChaptersModel m;
    ok = velmora::freemode::FreeAssetLoader::loadChapter(path, m, errors);
  } else {
    velmora::freemode::LevelsModel m;
    ok = velmora::freemode::FreeAssetLoader::loadLevel(path, m, errors);
  }
  if (ok != errors.empty()) std::abort();
  for (const std::string& e : errors)
    if (e.rfind(path, 0) != 0) std::abort();
  return 0;
}
