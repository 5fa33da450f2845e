#pragma once
#include <cstddef>
#include <string>

namespace app {

/// One word of a scenario line and where it starts in the line.
struct Token {
  std::string text;
  size_t offset = 0;    ///< position of its first character (its opening quote when quoted)
  bool quoted = false;  ///< true when any part of it was in double quotes
};

}  // namespace app
