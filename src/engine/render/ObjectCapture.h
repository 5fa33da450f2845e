#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/assets/AssetCache.h"

namespace engine {

class GameObject;

/// Draws one object's tree alone into pixels of a chosen size, through the renderer the screen
/// uses: the window's renderer into an off-screen target, or, with no window (headless runs),
/// SDL's software renderer into a surface of its own. It works in steps a frame can afford:
/// `begin` asks for every picture at the capture's size (big ones rasterize on the raster workers
/// when the screen does that), `ready` tells when they all are, `draw` draws into the target and
/// `finish` reads the pixels back (a frame later, so the window's renderer has the drawing done
/// by then instead of stalling one frame for both). Main thread only.
class ObjectCapture {
 public:
  ObjectCapture() = default;
  ~ObjectCapture();
  ObjectCapture(const ObjectCapture&) = delete;
  ObjectCapture& operator=(const ObjectCapture&) = delete;

  /// Which pictures `begin` asks for.
  enum class Pictures {
    /// Every picture at the size the capture draws it.
    All,
    /// Those the screen has no raster of at any size (a capture begun ahead of need): the rest,
    /// the model's layers the screen shows, are asked for by `askForAll` once the capture is
    /// wanted, so they are not held twice meanwhile.
    Missing,
  };
  /// Prepares a capture of `root` at width x height pixels; false with a message on failure.
  bool begin(GameObject* root, int width, int height, std::string& error, Pictures which = Pictures::All);
  /// Asks for every picture at the capture's size, as `begin` with `Pictures::All` does.
  void askForAll();
  /// True once every picture the tree draws is rasterized at the capture's size (a missing
  /// sprite counts as ready: it draws nothing). False before begin.
  bool ready();
  /// Draws the tree into the capture's target (false with a message when the tree is gone).
  bool draw(std::string& error);
  /// Whether draw has run.
  bool drawn() const { return drawn_; }
  /// Returns the pixels (drawing first when draw has not run) as a new ARGB8888 surface the
  /// caller frees (null with a message on failure). The capture is spent afterwards.
  SDL_Surface* finish(std::string& error);
  /// Whether the capture draws through the window's renderer (false: its own software renderer).
  bool onScreenRenderer() const { return screen_; }

 private:
  void release();

  Weak<GameObject> root_;
  int width_ = 0, height_ = 0;
  SDL_Renderer* renderer_ = nullptr;
  bool screen_ = false;
  bool drawn_ = false;
  SDL_Texture* target_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  std::vector<SpriteRequest> requests_;
};

}  // namespace engine
