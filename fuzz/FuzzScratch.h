#pragma once
// A private scratch folder for fuzz targets whose decoder reads a file, removed at exit.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

/// The process's scratch folder (memory-backed when the machine has /dev/shm).
inline const std::filesystem::path& scratch() {
  // Never destroyed, so the exit handler that removes it can still read it.
  static const std::filesystem::path* dir = [] {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path(ec);
    auto* d = new std::filesystem::path(base / ("velmora-fuzz-" + std::to_string(getpid())));
    std::filesystem::create_directories(*d, ec);
    std::atexit([] {
      std::error_code ec2;
      std::filesystem::remove_all(scratch(), ec2);
    });
    return d;
  }();
  return *dir;
}

/// Writes the input as the file `name` in the scratch folder; returns its path.
inline std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = (scratch() / name).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                               static_cast<std::streamsize>(size));
  return path;
}

}  // namespace fuzz
