#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/LocalDateTime.h"

namespace app {

/// Everything the command line can ask of a run.
struct Options {
  bool headless = false;
  std::string scenario;  ///< scenario file; empty when none
  bool realtime = false;  ///< a scenario in the window on the real clock
  std::string frameLog;   ///< file for one line a frame; empty when none
  bool demo = false;
  std::string dataDir;      ///< empty: the default data folder
  std::optional<uint64_t> seed;
  std::string screenshots;  ///< folder for screenshots; empty when not given
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  std::optional<int> memoryMB;
  bool offline = false;
  std::optional<platform::LocalDateTime> clock;
  bool freeMode = false;
  bool exitAfterFirstFrame = false;
  bool debugLog = false;  ///< echo debug lines (advert events) on stderr too
  bool checkScreens = false;  ///< check every screen a scenario or the demo stops at; a finding fails the run
  std::string screenCheckExempt;  ///< file of object paths whose findings --check-screens leaves out
  bool help = false;
  bool version = false;
};

/// Parses the arguments after the program name; false with a one-line message naming the bad
/// argument in error.
bool parseArguments(const std::vector<std::string>& args, Options& options, std::string& error);

/// The usage text, one option a line.
std::string usageText();

}  // namespace app
