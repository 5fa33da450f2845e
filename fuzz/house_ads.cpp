// The house-advert list: any file gives settings inside their ranges (a fault falls back to the
// default with a log line), never a throw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzScratch.h"
#include "platform/HouseAdConfig.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    platform::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  const std::string path = fuzz::writeInput("house.json", data, size);
  const platform::HouseAdConfig config = platform::HouseAdConfig::load(path);
  if (!(config.loadDelaySeconds >= 0.0 && config.loadDelaySeconds <= 60.0)) std::abort();
  return 0;
}
