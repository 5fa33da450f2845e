#include "platform/FolderListing.h"

#include <cerrno>

namespace platform {

std::vector<std::filesystem::directory_entry> listFolder(const std::string& folder, std::error_code& ec) {
  namespace fs = std::filesystem;
  std::vector<fs::directory_entry> entries;
  ec.clear();
  fs::directory_iterator it(folder, ec);
  // increment(ec), not ++: a read error in the middle of the folder must not throw out of a loader.
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) entries.push_back(*it);
  return entries;
}

bool regularFileExists(const std::string& path, std::error_code& ec) {
  namespace fs = std::filesystem;
  const fs::file_status st = fs::status(path, ec);
  // Absent (or below something that is not a folder) is an answer, not a fault.
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) ec.clear();
  return !ec && fs::is_regular_file(st);
}

}  // namespace platform
