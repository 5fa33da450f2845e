// The sound list: any text yields a manifest object (empty when refused), walked the way the
// sound library reads it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "audio/SoundLibrary.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json manifest = velmora::parseSoundManifest(text, "sounds.json");
  if (!manifest.is_object()) std::abort();
  std::size_t files = 0;
  for (const auto& [group, sounds] : manifest.items()) {
    if (!sounds.is_object()) continue;
    for (const auto& [name, entry] : sounds.items()) {
      if (entry.is_string()) ++files;
      if (!entry.is_array()) continue;
      for (const auto& f : entry) files += f.is_string();
    }
  }
  (void)files;
  return 0;
}
