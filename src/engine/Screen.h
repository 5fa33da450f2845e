#pragma once
#include <functional>

namespace engine {

/// The screen the game draws on: its pixel size and a way to change the rendering resolution.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  /// Asks the backend for a new rendering resolution.
  static void SetResolution(int w, int h, bool fullscreen) {
    if (resolutionHook) resolutionHook(w, h, fullscreen);
    else { width_ = w; height_ = h; }
  }
  /// Set by the backend: applies a new resolution.
  static inline std::function<void(int, int, bool)> resolutionHook;
  /// The backend reports the current size here.
  static void setSize(int w, int h) { width_ = w; height_ = h; }

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
};

}  // namespace engine
