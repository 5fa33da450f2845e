#pragma once
#include <optional>
#include <string>

namespace velmora {

/// Where the player's photos go: the pictures folder the user's own configuration names
/// (XDG_PICTURES_DIR in user-dirs.dirs), else ~/Pictures, and the game's folder under it.
class PicturesFolder {
 public:
  /// XDG_PICTURES_DIR from the text of a user-dirs.dirs file, with "$HOME" expanded to `home`.
  /// Only the two forms the file allows are taken: "$HOME/..." and an absolute path; anything
  /// else (absent, commented out, unquoted, relative, unterminated) gives none.
  static std::optional<std::string> parseUserDirs(const std::string& text, const std::string& home);
  /// The user's home folder ($HOME, else the account's entry); empty when neither is known.
  static std::string home();
  /// The user's pictures folder: XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs
  /// (~/.config/user-dirs.dirs when unset), else ~/Pictures. Empty when there is no home.
  static std::string pictures();
  /// The game's photo folder: "Velmora" under the pictures folder (empty when there is none).
  static std::string photos();
};

}  // namespace velmora
