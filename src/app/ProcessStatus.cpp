/*
 * Scans a status file for the first line of one field and converts its kB figure to MiB.
 */
#include "app/ProcessStatus.h"

#include <charconv>
#include <cstdint>
#include <fstream>

namespace app {

std::optional<double> processStatusMiB(std::string_view field, const std::string& path) {
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    // The colon must follow at once, so "VmR" does not match "VmRSS:".
    if (line.size() <= field.size() || line.compare(0, field.size(), field) != 0 || line[field.size()] != ':') continue;
    size_t at = line.find_first_not_of(" \t", field.size() + 1);
    if (at == std::string::npos) return std::nullopt;
    uint64_t kb = 0;
    auto r = std::from_chars(line.data() + at, line.data() + line.size(), kb);
    // Exactly " kB" must end the line: "2048 kB" gives 2.0, "2048" gives none.
    if (r.ec != std::errc() || line.compare(static_cast<size_t>(r.ptr - line.data()), std::string::npos, " kB") != 0)
      return std::nullopt;
    return static_cast<double>(kb) / 1024.0;
  }
  return std::nullopt;
}

}  // namespace app
