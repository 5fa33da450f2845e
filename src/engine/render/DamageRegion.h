#pragma once
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// The pixels a command can touch on a target of width x height: its destination (turned about
/// its centre when rotated, the corners of a quad) grown to whole pixels with a pixel to spare,
/// within the target. A clear covers the whole target.
SDL_Rect commandBounds(const DrawCommand& c, int width, int height);

/// Where two frames' draw lists can give different pixels: the pixels of every call one frame
/// makes and the other does not (or makes under another clip), as a few disjoint rectangles.
/// Outside them both lists draw the very same calls over the very same pixels, so a target that
/// still holds the first frame shows the second once those rectangles alone are drawn again.
class DamageRegion {
 public:
  /// Rectangles kept apart at most; past this the two that grow least when joined are joined.
  static constexpr size_t kMaxRects = 6;
  /// Rectangles closer than this are joined: drawing one a little larger costs less than a
  /// second pass over the list.
  static constexpr int kJoinGap = 16;

  DamageRegion();

  /// Compares the frame drawn last with the next on a target of width x height.
  void compare(const DrawList& previous, const DrawList& next, int width, int height);
  /// Adds a rectangle (clipped to the target), joining it with those it touches.
  void add(const SDL_Rect& r);
  /// Forgets every rectangle.
  void clear();
  /// The rectangles, disjoint (empty when the frames draw the same pixels).
  const std::vector<SDL_Rect>& rects() const { return rects_; }
  /// True when the whole target can differ (a clear that changed, or most of the area).
  bool whole() const { return whole_; }
  /// Pixels covered by the rectangles.
  long long area() const;
  /// Joins every rectangle into their bounding box.
  void joinAll();

 private:
  void addCommand(const DrawCommand& c, const SDL_Rect& clip);
  void joinCheapestPair();

  std::vector<SDL_Rect> rects_;
  int width_ = 0, height_ = 0;
  bool whole_ = false;
};

}  // namespace engine
