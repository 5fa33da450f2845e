#include "engine/render/DamageRegion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Past this share of the target a partial draw saves little and costs a pass per rectangle.
constexpr double kWholeShare = 0.6;

bool same(const DrawCommand& a, const DrawCommand& b) { return std::memcmp(&a, &b, sizeof(DrawCommand)) == 0; }

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

long long areaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

bool near(const SDL_Rect& a, const SDL_Rect& b, int gap) {
  return a.x - gap < b.x + b.w && b.x - gap < a.x + a.w && a.y - gap < b.y + b.h && b.y - gap < a.y + a.h;
}

// The clip a command leaves in force: its rectangle, or the whole target.
SDL_Rect clipOf(const DrawCommand& c, int w, int h) {
  if (!c.hasRect) return {0, 0, w, h};
  return intersect({c.rect[0], c.rect[1], c.rect[2], c.rect[3]}, {0, 0, w, h});
}

SDL_Rect fromCorners(float x0, float y0, float x1, float y1, int w, int h) {
  // One pixel to spare on each side: a filtered edge may reach the pixel next to the rectangle.
  SDL_Rect r{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
  r.w = static_cast<int>(std::ceil(x1)) + 1 - r.x;
  r.h = static_cast<int>(std::ceil(y1)) + 1 - r.y;
  return intersect(r, {0, 0, w, h});
}

}  // namespace

SDL_Rect commandBounds(const DrawCommand& c, int width, int height) {
  switch (c.kind) {
    case DrawCommand::kClear: return {0, 0, width, height};
    case DrawCommand::kFillQuad: {
      float x0 = c.quad[0], x1 = c.quad[0], y0 = c.quad[1], y1 = c.quad[1];
      for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c.quad[i * 2]);
        x1 = std::max(x1, c.quad[i * 2]);
        y0 = std::min(y0, c.quad[i * 2 + 1]);
        y1 = std::max(y1, c.quad[i * 2 + 1]);
      }
      return fromCorners(x0, y0, x1, y1, width, height);
    }
    case DrawCommand::kFill:
    case DrawCommand::kCopy: {
      const float x = c.dst[0], y = c.dst[1], w = c.dst[2], h = c.dst[3];
      if (c.kind == DrawCommand::kCopy && c.angle != 0) {
        // Turned about the centre: the box around the turned rectangle.
        const double a = static_cast<double>(c.angle) * 3.14159265358979323846 / 180.0;
        const float cs = static_cast<float>(std::fabs(std::cos(a))), sn = static_cast<float>(std::fabs(std::sin(a)));
        const float ex = 0.5f * (w * cs + h * sn), ey = 0.5f * (w * sn + h * cs);
        const float cx = x + w * 0.5f, cy = y + h * 0.5f;
        return fromCorners(cx - ex, cy - ey, cx + ex, cy + ey, width, height);
      }
      return fromCorners(x, y, x + w, y + h, width, height);
    }
    default: return {0, 0, 0, 0};
  }
}

DamageRegion::DamageRegion() { rects_.reserve(kMaxRects + 1); }

void DamageRegion::clear() {
  rects_.clear();
  whole_ = false;
}

long long DamageRegion::area() const {
  long long a = 0;
  for (const SDL_Rect& r : rects_) a += areaOf(r);
  return a;
}

void DamageRegion::joinAll() {
  if (rects_.size() < 2) return;
  SDL_Rect box = rects_.front();
  for (const SDL_Rect& r : rects_) box = unite(box, r);
  rects_.assign(1, box);
}

void DamageRegion::joinCheapestPair() {
  size_t bi = 0, bj = 1;
  long long best = -1;
  for (size_t i = 0; i < rects_.size(); ++i)
    for (size_t j = i + 1; j < rects_.size(); ++j) {
      long long growth = areaOf(unite(rects_[i], rects_[j])) - areaOf(rects_[i]) - areaOf(rects_[j]);
      if (best < 0 || growth < best) {
        best = growth;
        bi = i;
        bj = j;
      }
    }
  SDL_Rect joined = unite(rects_[bi], rects_[bj]);
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bj));
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bi));
  add(joined);
}

void DamageRegion::add(const SDL_Rect& in) {
  if (whole_) return;
  SDL_Rect r = intersect(in, {0, 0, width_, height_});
  if (r.w <= 0 || r.h <= 0) return;
  // Joined rectangles may reach others they did not touch before, so look again after each.
  for (size_t i = 0; i < rects_.size();) {
    if (near(rects_[i], r, kJoinGap)) {
      r = unite(rects_[i], r);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  rects_.push_back(r);
  if (rects_.size() > kMaxRects) joinCheapestPair();
}

void DamageRegion::addCommand(const DrawCommand& c, const SDL_Rect& clip) {
  if (c.kind == DrawCommand::kClip) return;
  if (c.kind == DrawCommand::kClear) {
    // A clear ignores the clip: everything under it may differ.
    whole_ = true;
    rects_.clear();
    return;
  }
  add(intersect(commandBounds(c, width_, height_), clip));
}

void DamageRegion::compare(const DrawList& previous, const DrawList& next, int width, int height) {
  clear();
  width_ = width;
  height_ = height;
  const std::vector<DrawCommand>& p = previous.commands();
  const std::vector<DrawCommand>& n = next.commands();
  const size_t np = p.size(), nn = n.size();
  // The shared start, and the shared end after it.
  size_t head = 0;
  while (head < np && head < nn && same(p[head], n[head])) ++head;
  size_t tail = 0;
  while (tail < np - head && tail < nn - head && same(p[np - 1 - tail], n[nn - 1 - tail])) ++tail;

  const SDL_Rect screen{0, 0, width, height};
  SDL_Rect clipP = screen, clipN = screen;
  for (size_t i = 0; i < head; ++i)
    if (p[i].kind == DrawCommand::kClip) clipP = clipN = clipOf(p[i], width, height);

  // Calls at the same place in both frames: an equal call under an equal clip draws the same
  // pixels; anything else counts where either version of it can draw.
  auto pair = [&](const DrawCommand& a, const DrawCommand& b) {
    const bool equal = same(a, b) && sameRect(clipP, clipN);
    if (a.kind == DrawCommand::kClip) clipP = clipOf(a, width, height);
    else if (!equal) addCommand(a, clipP);
    if (b.kind == DrawCommand::kClip) clipN = clipOf(b, width, height);
    else if (!equal) addCommand(b, clipN);
  };
  const size_t midP = np - head - tail, midN = nn - head - tail;
  if (midP == midN) {
    for (size_t i = head; i < head + midP; ++i) pair(p[i], n[i]);
  } else {
    // Calls came or went: every call between the shared start and end counts.
    for (size_t i = head; i < head + midP; ++i) {
      if (p[i].kind == DrawCommand::kClip) clipP = clipOf(p[i], width, height);
      else addCommand(p[i], clipP);
    }
    for (size_t i = head; i < head + midN; ++i) {
      if (n[i].kind == DrawCommand::kClip) clipN = clipOf(n[i], width, height);
      else addCommand(n[i], clipN);
    }
  }
  // The shared end draws the same calls, but a clip changed before them changes what they draw.
  for (size_t i = 0; i < tail; ++i) pair(p[np - tail + i], n[nn - tail + i]);

  if (!whole_ && static_cast<double>(area()) > kWholeShare * static_cast<double>(areaOf(screen))) {
    whole_ = true;
    rects_.clear();
  }
}

}  // namespace engine
