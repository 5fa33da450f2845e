#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetCache.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;
// How far above a step a scale may go and still be rasterized at that step.
constexpr float kStepSlack = 0.05f;

Uint8 toByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool axisAligned(const Affine& m) { return std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f; }

}  // namespace

float quantizeScale(float s) {
  if (!(s > 0)) return 1.0f;
  if (s <= 1.0f) {
    float q = 1.0f;
    while (q * 0.5f >= s && q > 1.0f / 16) q *= 0.5f;
    return q;
  }
  // A scale just past a step (an entry animation's overshoot, a float a hair over 1) stays on
  // that step: drawing a raster 5 % larger is invisible, a raster 1.5 times the size for a few
  // frames costs its whole memory for as long as it stays cached.
  return std::min(4.0f, std::ceil(s * 2.0f - kStepSlack * 2.0f) * 0.5f);
}

RenderContext::RenderContext(SDL_Renderer* renderer, const ScreenMapping& mapping, DrawList* list)
    : renderer_(renderer), mapping_(mapping), list_(list) {}

float RenderContext::matrixScale() const {
  return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

float RenderContext::rasterScale() const { return mapping_.scale * quantizeScale(matrixScale()); }

void RenderContext::fillRect(const Rect& local, Color c) {
  if (collect || !list_) return;
  float a = c.a * alpha;
  if (a <= 0.0f || local.w == 0 || local.h == 0) return;
  DrawCommand cmd;
  cmd.r = toByte(c.r);
  cmd.g = toByte(c.g);
  cmd.b = toByte(c.b);
  cmd.a = toByte(a);
  if (axisAligned(matrix)) {
    Vec2 p0 = toPixels(matrix.apply({local.x, local.y}));
    Vec2 p1 = toPixels(matrix.apply({local.x + local.w, local.y + local.h}));
    float x = std::round(std::min(p0.x, p1.x)), y = std::round(std::min(p0.y, p1.y));
    cmd.kind = DrawCommand::kFill;
    cmd.dst[0] = x;
    cmd.dst[1] = y;
    cmd.dst[2] = std::round(std::max(p0.x, p1.x)) - x;
    cmd.dst[3] = std::round(std::max(p0.y, p1.y)) - y;
    list_->push(cmd);
    return;
  }
  // Rotated: two triangles through the geometry API.
  cmd.kind = DrawCommand::kFillQuad;
  Vec2 corners[4] = {{local.x, local.y}, {local.x + local.w, local.y}, {local.x + local.w, local.y + local.h},
                     {local.x, local.y + local.h}};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = toPixels(matrix.apply(corners[i]));
    cmd.quad[i * 2] = p.x;
    cmd.quad[i * 2 + 1] = p.y;
  }
  list_->push(cmd);
}

void RenderContext::drawTexture(SDL_Texture* texture, const SDL_Rect* src, const Rect& local, Color c, bool flipX,
                                bool opaque) {
  if (collect || !list_) return;
  float a = c.a * alpha;
  if (!texture || a <= 0.0f || local.w == 0 || local.h == 0) return;
  DrawCommand cmd;
  cmd.kind = DrawCommand::kCopy;
  cmd.texture = texture;
  cmd.r = toByte(c.r);
  cmd.g = toByte(c.g);
  cmd.b = toByte(c.b);
  cmd.a = toByte(a);
  cmd.blend = opaque && cmd.a == 255 ? 0 : 1;
  if (src) {
    cmd.hasRect = 1;
    cmd.rect[0] = src->x;
    cmd.rect[1] = src->y;
    cmd.rect[2] = src->w;
    cmd.rect[3] = src->h;
  }
  auto emit = [&](const SDL_FRect& dst, float angle, int flip) {
    cmd.dst[0] = dst.x;
    cmd.dst[1] = dst.y;
    cmd.dst[2] = dst.w;
    cmd.dst[3] = dst.h;
    cmd.angle = angle;
    cmd.flip = static_cast<uint8_t>(flip);
    list_->push(cmd);
  };
  int flip = flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (axisAligned(matrix)) {
    Vec2 p0 = toPixels(matrix.apply({local.x, local.y}));
    Vec2 p1 = toPixels(matrix.apply({local.x + local.w, local.y + local.h}));
    // A negative scale mirrors the picture.
    if (p1.x < p0.x) { std::swap(p0.x, p1.x); flip ^= SDL_FLIP_HORIZONTAL; }
    if (p1.y < p0.y) { std::swap(p0.y, p1.y); flip ^= SDL_FLIP_VERTICAL; }
    // Whole pixels keep edges sharp; the size is rounded on its own so a texture drawn at its
    // own size samples one to one.
    SDL_FRect dst{std::round(p0.x), std::round(p0.y), std::round(p1.x - p0.x), std::round(p1.y - p0.y)};
    if (dst.w <= 0 || dst.h <= 0) return;
    emit(dst, 0.0f, flip);
    return;
  }
  // Rotated: place the unrotated rectangle around the transformed centre and let SDL turn it.
  float sx = std::hypot(matrix.a, matrix.b), sy = std::hypot(matrix.c, matrix.d);
  float det = matrix.a * matrix.d - matrix.b * matrix.c;
  if (det < 0) flip ^= SDL_FLIP_HORIZONTAL;
  Vec2 centre = toPixels(matrix.apply({local.x + local.w * 0.5f, local.y + local.h * 0.5f}));
  float w = std::fabs(local.w) * sx * mapping_.scale, h = std::fabs(local.h) * sy * mapping_.scale;
  SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  // With a mirrored matrix the rotation is read off the unmirrored axis.
  float angle = det < 0 ? std::atan2(-matrix.b, -matrix.a) * kRadToDeg : std::atan2(matrix.b, matrix.a) * kRadToDeg;
  emit(dst, angle, flip);
}

bool RenderContext::drawSprite(std::string_view id, const Rect& local, Color c, bool flipX, const Rect* part) {
  if (id.empty()) return false;
  float s = rasterScale();
  float pw = std::fabs(local.w) * s, ph = std::fabs(local.h) * s;
  // A partial sprite is rasterized at the size the whole would have.
  if (part && part->w > 0 && part->h > 0) {
    pw /= part->w;
    ph /= part->h;
  }
  if (collect) {
    collect->push_back({std::string(id), pw, ph});
    return true;
  }
  const CachedTexture* t = AssetCache::get().sprite(renderer_, id, pw, ph);
  if (!t) return false;
  if (t->pending) {
    // Its raster is being made on a worker: a background shows its own colour meanwhile.
    if (t->hasPlaceholder)
      fillRect(local, {t->placeholder.r * c.r, t->placeholder.g * c.g, t->placeholder.b * c.b, c.a});
    return true;
  }
  if (!t->texture || t->fullWidth <= 0 || t->fullHeight <= 0) return true;  // nothing visible
  // The part to show and the trimmed texture, both as fractions of the full raster.
  Rect p = part ? *part : Rect{0, 0, 1, 1};
  if (p.w <= 0 || p.h <= 0) return true;
  float fw = static_cast<float>(t->fullWidth), fh = static_cast<float>(t->fullHeight);
  float tx0 = t->trimX / fw, ty0 = t->trimY / fh;
  float tx1 = (t->trimX + t->width) / fw, ty1 = (t->trimY + t->height) / fh;
  float x0 = std::max(p.x, tx0), y0 = std::max(p.y, ty0);
  float x1 = std::min(p.x + p.w, tx1), y1 = std::min(p.y + p.h, ty1);
  if (x1 <= x0 || y1 <= y0) return true;
  // Where that visible piece lands inside the local rectangle (mirrored with flipX).
  float u0 = (x0 - p.x) / p.w, u1 = (x1 - p.x) / p.w;
  float v0 = (y0 - p.y) / p.h, v1 = (y1 - p.y) / p.h;
  if (flipX) {
    float m0 = 1 - u1, m1 = 1 - u0;
    u0 = m0;
    u1 = m1;
  }
  Rect dst{local.x + u0 * local.w, local.y + v0 * local.h, (u1 - u0) * local.w, (v1 - v0) * local.h};
  bool whole = x0 == tx0 && y0 == ty0 && x1 == tx1 && y1 == ty1;
  if (whole) {
    drawTexture(t->texture, &t->area, dst, c, flipX, t->opaque);
    return true;
  }
  SDL_Rect src{t->area.x + static_cast<int>(std::lround((x0 - tx0) * fw)),
               t->area.y + static_cast<int>(std::lround((y0 - ty0) * fh)),
               static_cast<int>(std::lround((x1 - x0) * fw)), static_cast<int>(std::lround((y1 - y0) * fh))};
  if (src.w <= 0 || src.h <= 0) return true;
  drawTexture(t->texture, &src, dst, c, flipX, t->opaque);
  return true;
}

void RenderContext::setClip(const Rect* ref) {
  // The letterbox area always bounds drawing, so the bars stay black.
  Rect screen{0, 0, 1080, 1920};
  Rect r = screen;
  if (ref) {
    float x0 = std::max(ref->x, screen.x), y0 = std::max(ref->y, screen.y);
    float x1 = std::min(ref->x + ref->w, screen.w), y1 = std::min(ref->y + ref->h, screen.h);
    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  if (clipSet_ && r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) return;
  clipSet_ = true;
  clip_ = r;
  Vec2 p0 = toPixels({r.x, r.y}), p1 = toPixels({r.x + r.w, r.y + r.h});
  SDL_Rect px{static_cast<int>(std::floor(p0.x)), static_cast<int>(std::floor(p0.y)), 0, 0};
  px.w = static_cast<int>(std::ceil(p1.x)) - px.x;
  px.h = static_cast<int>(std::ceil(p1.y)) - px.y;
  // SDL treats an empty clip rectangle as "no clipping", so an empty area clips to one pixel
  // outside the target instead.
  if (px.w <= 0 || px.h <= 0) px = {-2, -2, 1, 1};
  if (!list_) return;
  DrawCommand cmd;
  cmd.kind = DrawCommand::kClip;
  cmd.hasRect = 1;
  cmd.rect[0] = px.x;
  cmd.rect[1] = px.y;
  cmd.rect[2] = px.w;
  cmd.rect[3] = px.h;
  list_->push(cmd);
}

}  // namespace engine
