// Console subjects the game serves: plays of a named sound in any controller.
#include "hosting/ConsoleExtensions.h"
#include "audio/AudioPool.h"

namespace velmora {
namespace {

bool readSoundCount(app::ConsoleApi&, const std::string& subject, std::string& value, std::string& error) {
  const std::string prefix = "sound.count:";
  if (subject.compare(0, prefix.size(), prefix) != 0 || subject.size() == prefix.size()) {
    error = "expected sound.count:NAME";
    return false;
  }
  value = std::to_string(SoundStats::count(subject.substr(prefix.size())));
  return true;
}

[[maybe_unused]] const bool registered = (app::registerSubject("sound.count", readSoundCount), true);

}  // namespace
}  // namespace velmora
