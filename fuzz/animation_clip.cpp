// Animation controller files: any text parses, or is refused with a message naming the source.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/anim/AnimationController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string err;
  const auto controller = engine::AnimationController::parse(text, "fuzz.json", err);
  if (!controller == err.empty()) std::abort();
  if (!controller && err.rfind("fuzz.json", 0) != 0) std::abort();
  return 0;
}
