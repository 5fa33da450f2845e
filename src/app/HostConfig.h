#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/LocalDateTime.h"

namespace app {

/// How a run of the game is set up; it holds across every boot of the run.
struct HostConfig {
  std::string dataDir;             ///< settings, analytics and log live here
  std::string assetDir;            ///< content root (adverts' settings and art)
  std::string build = "versus";    ///< "versus" or "free"
  bool scripted = false;           ///< scripted ad network and recording analytics (scenarios)
  bool realAudio = false;          ///< open the mixer at the first boot
  uint64_t seed = 0;               ///< seed of the engine's random source at every boot
  std::optional<int> memoryMB;     ///< device memory override
  std::optional<bool> online;      ///< network reachability override
  std::optional<platform::LocalDateTime> clock;  ///< device clock at the first boot
};

}  // namespace app
