#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"

namespace velmora {

/// Parses the sound manifest's text (`source` names it in messages); a fault is logged and
/// yields an empty manifest, so the game plays no sounds rather than stopping.
nlohmann::json parseSoundManifest(const std::string& text, const std::string& source);

/// The authored sound manifest (assets/sounds/sounds.json): the clips of every named sound.
class SoundLibrary {
 public:
  /// The clips of a sound of a group ("GameplayAudioLibrary", "MenuAudioLibrary", "AudioType");
  /// empty (with a logged line naming the file and entry) when the manifest lacks it.
  static std::vector<std::shared_ptr<engine::AudioClip>> clips(const std::string& group, const std::string& name);
  /// A music loop by its manifest name ("menu", "match").
  static std::shared_ptr<engine::AudioClip> music(const std::string& name);
};

}  // namespace velmora
