#pragma once
#include <SDL.h>

#include <string>
#include <vector>

namespace engine {

/// Shows chosen rectangles of the window's back buffer without swapping it, where the renderer
/// is SDL's OpenGL one on a software rasterizer under GLX with GLX_MESA_copy_sub_buffer. There
/// every pixel drawn or shown costs the CPU, and an unswapped back buffer keeps the last frame,
/// so a frame need only draw and show what changed. Elsewhere it stays off and frames present
/// as usual.
class SubBufferPresenter {
 public:
  /// Takes the renderer on when it qualifies; false with the reason otherwise.
  /// VELMORA_PARTIAL_PRESENT=0 keeps it off.
  bool init(SDL_Renderer* renderer, std::string& why);
  /// True once init took the renderer on.
  bool active() const { return copy_ != nullptr; }
  /// Runs the renderer's queued drawing to its end, so a present after it only copies pixels.
  void finishDrawing(SDL_Renderer* renderer) const;
  /// Shows the given rectangles of what the renderer drew (pixels from the top left of an
  /// output height pixels tall).
  void present(SDL_Renderer* renderer, const std::vector<SDL_Rect>& rects, int height) const;
  /// Stops using it (the renderer goes).
  void release() { copy_ = nullptr; }

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using CurrentDisplay = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  CopySubBuffer copy_ = nullptr;
  CurrentDisplay display_ = nullptr;
  CurrentDrawable drawable_ = nullptr;
  void (*finish_)() = nullptr;
};

}  // namespace engine
