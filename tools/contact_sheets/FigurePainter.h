#pragma once

#include <map>
#include <string>

#include <SDL.h>

#include "engine/World.h"
#include "match/ModelRig.h"

namespace velmora::sheets {

/// Draws a model the way the game does: a figure built by the game's rig and figure code, drawn
/// by the game's renderer through an off-screen capture, so a sheet shows what a match shows.
class FigurePainter {
 public:
  /// A painter for the given rig, with a world of its own to build figures in.
  explicit FigurePainter(const ModelRig& rig);

  /// The layers worn, by rig layer name ("top", "lens", "hair"; "closedEye" shows the blink), the
  /// part of the model frame to show (x, y, w, h) and the pixel size; the picture is drawn over
  /// `background`. Returns a new ARGB8888 surface the caller frees, or null with `error` set.
  SDL_Surface* paint(const std::map<std::string, std::string>& look, const SDL_FRect& crop, int width, int height,
                     SDL_Color background, std::string& error);

 private:
  const ModelRig& rig_;
  engine::World world_;
  int count_ = 0;
};

}  // namespace velmora::sheets
