#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <thread>
#include <utility>

namespace engine {

/// The game's font faces, found through fontconfig: "Quicksand" when installed, else
/// "DejaVu Sans", else whatever fontconfig offers; the bold face where the family has one.
/// Opened once per pixel size. Main thread only (the search may run on a thread of its own).
class FontLibrary {
 public:
  /// The process-wide font library.
  static FontLibrary& get();
  ~FontLibrary();

  /// The face at a pixel size (clamped to 4..400); null (logged once) when no font can be opened.
  TTF_Font* font(bool bold, int pixelSize);
  /// The file of the regular or bold face (empty when none was found).
  const std::string& path(bool bold);
  /// The family found.
  const std::string& family();
  /// Closes every opened font (before TTF_Quit).
  void closeAll();
  /// Starts the fontconfig search on a thread of its own, so it overlaps opening the window;
  /// the first call that needs a face waits for it.
  void discoverInBackground();

 private:
  void discover();
  void awaitDiscovery();
  std::thread discovery_;
  std::string discoveryWarning_;
  std::string discoveryError_;
  bool discovered_ = false;
  bool reported_ = false;
  std::string family_;
  std::string regular_;
  std::string bold_;
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;
};

}  // namespace engine
