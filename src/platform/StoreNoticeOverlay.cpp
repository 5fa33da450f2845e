/*
 * Draws a notice card from untextured SDL triangles and lets one elapsed-time counter drive its
 * slide-in, hold, fade-out, visibility and dismissal. update advances the counter, draw turns it
 * into a position and an alpha, and handlePointer jumps it ahead to the fade. draw also measures
 * the text and keeps the resulting height, so hit tests through cardRect use the height of the
 * last drawn frame. The card is laid out in reference pixels, while text measurements and geometry
 * are in output pixels, with mapping.scale between them.
 */
#include "platform/StoreNoticeOverlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr double kSlideSeconds = 0.35;
constexpr double kFadeSeconds = 0.6;
constexpr float kCornerRadius = 36.0f;

// Blends the colour channels only; the alphas of a and b are ignored in favour of the alpha
// argument. The difference is taken as an int, so it may be negative: 200 to 100 at t = 0.25 gives
// 175. Both t and alpha must lie in 0..1 for the result to fit a byte.
SDL_Color mix(SDL_Color a, SDL_Color b, float t, float alpha) {
  auto lerp = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), static_cast<Uint8>(std::lround(255.0f * alpha))};
}

// A rounded rectangle as a fan around its centre, coloured top to bottom, so the card has the
// soft corners of the game's panels without a sprite.
void fillRounded(SDL_Renderer* r, const SDL_FRect& px, float radius, SDL_Color top, SDL_Color bottom, float alpha) {
  constexpr int kSteps = 8;
  constexpr float kPi = 3.14159265f;
  std::vector<SDL_FPoint> edge;
  // Ordered to match the angles below, a quarter turn each: top right, top left, bottom left,
  // bottom right.
  const SDL_FPoint centres[4] = {{px.x + px.w - radius, px.y + radius},
                                 {px.x + radius, px.y + radius},
                                 {px.x + radius, px.y + px.h - radius},
                                 {px.x + px.w - radius, px.y + px.h - radius}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= kSteps; ++i) {
      // Corner 1 at step 4 gives 1.5 quarter turns, 135 degrees, which points up and left. The
      // sine is subtracted below because y grows downwards.
      const float a = (corner + static_cast<float>(i) / kSteps) * kPi * 0.5f;
      edge.push_back({centres[corner].x + std::cos(a) * radius, centres[corner].y - std::sin(a) * radius});
    }
  }
  auto colourAt = [&](float y) { return mix(top, bottom, std::clamp((y - px.y) / px.h, 0.0f, 1.0f), alpha); };
  std::vector<SDL_Vertex> v;
  v.push_back({{px.x + px.w * 0.5f, px.y + px.h * 0.5f}, colourAt(px.y + px.h * 0.5f), {0, 0}});
  for (const SDL_FPoint& p : edge) v.push_back({p, colourAt(p.y), {0, 0}});
  std::vector<int> indices;
  const int n = static_cast<int>(edge.size());
  for (int i = 0; i < n; ++i) {
    indices.push_back(0);
    indices.push_back(1 + i);
    // Vertex 0 is the centre, so edge point i is vertex 1 + i. The modulo closes the fan: the last
    // of the 36 points joins vertex 1. The straight sides come from joining one corner's last
    // point to the next corner's first.
    indices.push_back(1 + (i + 1) % n);
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void fillCircle(SDL_Renderer* r, float cx, float cy, float radius, SDL_Color c) {
  constexpr int kSteps = 32;
  std::vector<SDL_Vertex> v{{{cx, cy}, c, {0, 0}}};
  std::vector<int> indices;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = static_cast<float>(i) / kSteps * 6.2831853f;
    v.push_back({{cx + std::cos(a) * radius, cy + std::sin(a) * radius}, c, {0, 0}});
    // The rim's last point repeats its first angle, so this fan closes without a modulo; i = 1
    // gives the triangle 0, 1, 2.
    if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

}  // namespace

StoreNoticeOverlay::StoreNoticeOverlay(std::string assetDir, std::string title, std::string detail)
    : _title(std::move(title)), _detail(std::move(detail)), _text(std::move(assetDir)) {}

SDL_FRect StoreNoticeOverlay::cardRect() const { return {60.0f, 70.0f, engine::kReferenceWidth - 120.0f, _cardHeight}; }

// Takes every phase inside the card's resting rectangle, even while the card is still sliding in
// or fading, and leaves everything outside to others.
bool StoreNoticeOverlay::handlePointer(engine::PointerPhase phase, float refX, float refY) {
  if (!visible()) return false;
  const SDL_FRect c = cardRect();
  if (refX < c.x || refY < c.y || refX >= c.x + c.w || refY >= c.y + c.h) return false;
  // The tap that dismisses the card is its own; it does not reach a button below.
  if (phase == engine::PointerPhase::Up) _elapsed = std::max(_elapsed, kShowSeconds - kFadeSeconds);
  return true;
}

void StoreNoticeOverlay::update(double unscaledDelta) {
  // A long first frame (loading the first scene) must not eat the time the card is meant to show.
  _elapsed += std::min(unscaledDelta, 0.1);
}

void StoreNoticeOverlay::draw(SDL_Renderer* renderer, const engine::ScreenMapping& mapping) {
  if (!renderer || !visible()) return;
  const double slide = std::min(1.0, _elapsed / kSlideSeconds);
  // Cubic ease-out: fast at first, then settling. Halfway through the slide the card has covered
  // 0.875 of the way.
  const double eased = 1.0 - (1.0 - slide) * (1.0 - slide) * (1.0 - slide);
  // Stays at 1 until 7.4 s, then falls in a line; at 7.7 s it is 0.5.
  const float alpha = static_cast<float>(std::clamp((kShowSeconds - _elapsed) / kFadeSeconds, 0.0, 1.0));
  SDL_FRect ref = cardRect();
  // At the start the card is lifted by its own bottom edge, so it sits just above reference y 0;
  // with a height of 250 it begins at -250 and comes to rest at 70.
  ref.y -= static_cast<float>((1.0 - eased) * (ref.y + ref.h));

  SDL_BlendMode previous = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &previous);
  // Geometry without a texture uses the renderer's draw blend mode, so the alphas need this. The
  // previous mode is put back at the end for whatever draws next.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

  // The card grows with its text: padding, the title, a gap, the wrapped detail, padding.
  const float s = mapping.scale;
  const int titleSize = static_cast<int>(50.0f * s), detailSize = static_cast<int>(34.0f * s);
  const float textLeftRef = 180.0f, textRightRef = 50.0f;
  const int wrap = static_cast<int>((ref.w - textLeftRef - textRightRef) * s);
  const SDL_Point titleSizePx = _text.measure(renderer, _title, titleSize);
  const SDL_Point detailSizePx = _text.measure(renderer, _detail, detailSize, wrap);
  // Pixel sizes are divided by the scale to get back to reference units: at 0.5, a 30 px title and
  // a 60 px detail give 36 + 60 + 10 + 120 + 36 = 262. Short texts get the 200 minimum, and a zero
  // scale keeps the earlier height.
  if (s > 0.0f) _cardHeight = std::max(200.0f, 36.0f + titleSizePx.y / s + 10.0f + detailSizePx.y / s + 36.0f);
  ref.h = _cardHeight;

  SDL_FRect shadow = overlayToPixels(mapping, ref);
  shadow.y += 10.0f * s;
  // Drawn before the card so that only the part shifted below it stands out.
  fillRounded(renderer, shadow, kCornerRadius * s, {40, 20, 60, 255}, {40, 20, 60, 255}, 0.35f * alpha);
  const SDL_FRect px = overlayToPixels(mapping, ref);
  fillRounded(renderer, px, kCornerRadius * s, {236, 98, 146, 255}, {118, 72, 196, 255}, 0.97f * alpha);

  // A warning mark at the left, the title and the detail beside it.
  const float markX = px.x + 100.0f * s, markY = px.y + px.h * 0.5f;
  fillCircle(renderer, markX, markY, 52.0f * s, {255, 255, 255, static_cast<Uint8>(235 * alpha)});
  // The smaller disc covers the white one except for a rim 10 reference pixels wide.
  fillCircle(renderer, markX, markY, 42.0f * s, {206, 84, 160, static_cast<Uint8>(255 * alpha)});
  const float centreX = px.x + (textLeftRef + (ref.w - textLeftRef - textRightRef) * 0.5f) * s;
  const float titleY = px.y + 36.0f * s + titleSizePx.y * 0.5f;
  const float detailY = px.y + 36.0f * s + titleSizePx.y + 10.0f * s + detailSizePx.y * 0.5f;
  const auto textAlpha = static_cast<Uint8>(std::lround(255.0f * alpha));
  _text.draw(renderer, "!", static_cast<int>(64.0f * s), markX, markY, 0, textAlpha);
  _text.draw(renderer, _title, titleSize, centreX, titleY, 0, textAlpha);
  _text.draw(renderer, _detail, detailSize, centreX, detailY, wrap, textAlpha);
  SDL_SetRenderDrawBlendMode(renderer, previous);
}

}  // namespace platform
