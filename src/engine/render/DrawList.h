#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

/// One recorded draw call in window pixels. The layout has no padding, so two commands compare
/// equal exactly when their bytes do.
struct DrawCommand {
  enum Kind : uint8_t { kClip, kFill, kFillQuad, kCopy, kClear };
  uint8_t kind = kFill;
  /// SDL_RendererFlip bits of a copy.
  uint8_t flip = 0;
  /// Blended (1) or drawn over (0).
  uint8_t blend = 1;
  /// A copy from a part of the texture / a clip rectangle (0: the whole texture / no clip).
  uint8_t hasRect = 0;
  /// Colour of a fill, colour and alpha modulation of a copy.
  uint8_t r = 255, g = 255, b = 255, a = 255;
  SDL_Texture* texture = nullptr;
  /// The source part of a copy, or the clip rectangle.
  int32_t rect[4] = {0, 0, 0, 0};
  /// The destination rectangle (x, y, w, h).
  float dst[4] = {0, 0, 0, 0};
  /// Rotation of a copy about the destination centre, in degrees (0: axis aligned).
  float angle = 0;
  /// Corners of a rotated fill (x, y pairs).
  float quad[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  float reserved = 0;
};

/// A frame's draw calls, recorded by the graphics and replayed on the renderer. Comparing a
/// frame's list with the last presented one tells whether the screen would change at all, so a
/// still screen is neither drawn nor presented. Storage is kept between frames.
class DrawList {
 public:
  /// Empties the list, keeping its storage.
  void clear() { commands_.clear(); }
  /// Appends a command.
  void push(const DrawCommand& c) { commands_.push_back(c); }
  /// The recorded commands in order.
  const std::vector<DrawCommand>& commands() const { return commands_; }
  /// True when both lists hold the same commands in the same order.
  bool sameAs(const DrawList& other) const;
  /// Copies another list's commands (reusing this list's storage).
  void assign(const DrawList& other);
  /// Issues every command on the renderer.
  void replay(SDL_Renderer* renderer) const { replay(renderer, 0, commands_.size()); }
  /// Issues the commands [from, to) on the renderer.
  void replay(SDL_Renderer* renderer, size_t from, size_t to) const;
  /// How many leading commands both lists share.
  size_t commonPrefix(const DrawList& other) const;
  /// The clip in force after the first `count` commands (null: none); false when none is set.
  bool clipAfter(size_t count, SDL_Rect& clip) const;
  /// Draws the part `area` of a width x height target as a whole frame would: from black (unless
  /// the list starts with a clear), then every command that can draw inside the area, clipped
  /// to it (a clear becomes a fill of the area). Outside the area nothing changes. Leaves the
  /// clip set to the area.
  void replayWithin(SDL_Renderer* renderer, const SDL_Rect& area, int width, int height) const;

  /// Issues one drawing command (not a clip) as it stands.
  static void issue(SDL_Renderer* renderer, const DrawCommand& c);

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace engine
