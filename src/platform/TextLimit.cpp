#include "platform/TextLimit.h"

namespace platform {

std::string boundedText(std::string_view stored, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // A character starts at every byte that is not a continuation byte (10xxxxxx).
    if ((static_cast<unsigned char>(stored[i]) & 0xC0) == 0x80) continue;
    if (chars == maxChars) return std::string(stored.substr(0, i));
    ++chars;
  }
  return std::string(stored);
}

}  // namespace platform
