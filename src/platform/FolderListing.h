#pragma once
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

/// Lists a folder's entries without throwing: ec holds the first fault (the entries read before
/// it are returned). Loaders and checks use it in place of a throwing directory loop.
std::vector<std::filesystem::directory_entry> listFolder(const std::string& folder, std::error_code& ec);

/// True when path names an existing regular file (through links); false with ec set when the
/// path cannot even be looked up (too long, not valid), false with ec clear when it is absent.
bool regularFileExists(const std::string& path, std::error_code& ec);

}  // namespace platform
