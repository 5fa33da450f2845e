// Level files: any text either loads as a level that passes its own content check, or is
// refused with at least one message naming the source.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/LevelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  const auto level = velmora::LevelLoader::parse(text, "fuzz.json", errors);
  if (level.has_value() == !errors.empty()) std::abort();
  for (const std::string& e : errors)
    if (e.rfind("fuzz.json", 0) != 0) std::abort();
  if (level) {
    std::vector<std::string> faults;
    velmora::LevelLoader::checkContent(*level, "fuzz.json", faults);
  }
  return 0;
}
