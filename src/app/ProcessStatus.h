#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// A memory line of a process status file (`VmRSS`, `VmHWM`, as /proc/self/status writes them
/// in kB) in MiB; empty when the file or the line is missing or does not read as a size.
std::optional<double> processStatusMiB(std::string_view field, const std::string& path = "/proc/self/status");

}  // namespace app
