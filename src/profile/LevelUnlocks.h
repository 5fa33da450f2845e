#pragma once
#include <string>

namespace velmora {

/// The keys that open the numbered level menu's buttons. The first button is the guided
/// tutorial level; button n after it plays the level at index n - 1 of the level list and is
/// open once "Unlocked" + (n - 1) exists.
struct LevelUnlocks {
  /// The key finishing the tutorial level writes: it opens the second button.
  static constexpr const char* kTutorialDone = "Unlocked0";
  /// The key that opens button n (n >= 1).
  static std::string keyOpening(int button) { return "Unlocked" + std::to_string(button - 1); }
  /// The key a win on the level at this index of the level list writes: it opens the button
  /// after the level's own.
  static std::string keyForWin(int levelIndex) { return keyOpening(buttonOf(levelIndex) + 1); }
  /// The button that plays the level at this index of the list.
  static int buttonOf(int levelIndex) { return levelIndex + 1; }
  /// The index in the level list of the level behind button n (n >= 1).
  static int levelOf(int button) { return button - 1; }
};

}  // namespace velmora
