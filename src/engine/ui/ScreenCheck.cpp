#include "engine/ui/ScreenCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

double channelLuminance(float c) {
  const double v = std::clamp(static_cast<double>(c), 0.0, 1.0);
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(float r, float g, float b) {
  return 0.2126 * channelLuminance(r) + 0.7152 * channelLuminance(g) + 0.0722 * channelLuminance(b);
}

std::string figure(double v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string shortText(const std::string& text) {
  std::string s = text.size() > 40 ? text.substr(0, 37) + "..." : text;
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

/// A software target the check draws on; its textures go with it.
struct Target {
  Target(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }
  ~Target() {
    if (renderer) {
      AssetCache::get().releaseRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  /// Draws the world and copies its pixels out.
  std::vector<uint32_t> draw(World& world) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    RenderSystem::render(world, renderer, RenderSystem::letterbox(surface->w, surface->h));
    SDL_RenderPresent(renderer);
    std::vector<uint32_t> pixels(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      std::copy(row, row + surface->w, pixels.begin() + static_cast<ptrdiff_t>(y) * surface->w);
    }
    return pixels;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

struct Rgb {
  float r, g, b;
};

Rgb rgbOf(uint32_t argb) {
  return {((argb >> 16) & 0xff) / 255.0f, ((argb >> 8) & 0xff) / 255.0f, (argb & 0xff) / 255.0f};
}

// A text in a scroll list may be scrolled partly out of the screen: the player drags it in.
bool inScrollList(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parent())
    if (g->GetComponent<ScrollRect>()) return true;
  return false;
}

// A text an animation is still carrying (a bar sliding out, a panel flying in) may be partly
// past the screen's edge on its way; a looping animation never ends, so it does not count.
bool onItsWay(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parent()) {
    auto* a = g->GetComponent<Animator>();
    if (!a || !a->enabled()) continue;
    const auto controller = a->loadedController();
    for (int layer = 0; controller && layer < 8; ++layer) {
      if (!a->isPlaying(layer)) continue;
      const AnimationState* state = controller->find(a->currentState(layer));
      if (state && !state->loop) return true;
    }
  }
  return false;
}

// Six levels a channel, 216 marker colours; the middle pair (100, 155) still stands 55 apart
// from its inverse, well beyond the renderer's rounding.
Color markerColor(size_t i) {
  constexpr float kLevels[6] = {15, 60, 100, 155, 195, 240};
  return {kLevels[i % 6] / 255.0f, kLevels[(i / 6) % 6] / 255.0f, kLevels[(i / 36) % 6] / 255.0f, 1};
}

uint32_t packed(const Color& c) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

// The same colour but for the renderer's rounding.
bool near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 12) return false;
  return true;
}

}  // namespace

double contrastRatio(float r1, float g1, float b1, float r2, float g2, float b2) {
  const double l1 = luminance(r1, g1, b1), l2 = luminance(r2, g2, b2);
  return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

std::vector<ScreenFinding> checkScreen(World& world, int pixelWidth, int pixelHeight, const ScreenCheckRules& rules) {
  std::vector<ScreenFinding> findings;
  Target target(std::max(1, pixelWidth), std::max(1, pixelHeight));
  if (!target.renderer) {
    findings.push_back({"", "", std::string("cannot draw the screen to check it: ") + SDL_GetError()});
    return findings;
  }
  // Every picture drawn whole, as a player sees the screen a moment later: in the window big
  // pictures are otherwise made in the background and stand in as flat colour meanwhile.
  AssetCache& cache = AssetCache::get();
  const bool background = cache.backgroundRasterization();
  cache.setBackgroundRasterization(false);
  struct Restore {
    AssetCache& cache;
    bool on;
    ~Restore() { cache.setBackgroundRasterization(on); }
  } restore{cache, background};
  std::vector<Text::Placement> placed;
  Text::placementObserver = [&](const Text::Placement& p) { placed.push_back(p); };
  const std::vector<uint32_t> frame = target.draw(world);
  Text::placementObserver = nullptr;
  Text::measureOnly = true;
  const std::vector<uint32_t> under = target.draw(world);
  Text::measureOnly = false;
  // The same frame twice more with each text in a colour of its own and then in that colour's
  // inverse: a pixel showing both belongs to that text's glyph core as a player sees it. Where
  // something is drawn over a text, even a translucent dimming layer, or another text, the two
  // do not show and the pixel is not the text's.
  std::unordered_map<const Text*, size_t> index;
  for (size_t i = 0; i < placed.size(); ++i) index.emplace(placed[i].text, i);
  auto marker = [&](const Text& t, bool inverse) {
    const auto it = index.find(&t);
    const size_t i = it == index.end() ? 0 : it->second;
    const Color c = markerColor(i);
    return inverse ? Color{1 - c.r, 1 - c.g, 1 - c.b, 1} : c;
  };
  Text::colorOverride = [&](const Text& t) { return marker(t, false); };
  const std::vector<uint32_t> marked = target.draw(world);
  Text::colorOverride = [&](const Text& t) { return marker(t, true); };
  const std::vector<uint32_t> inverted = target.draw(world);
  Text::colorOverride = nullptr;

  const int w = target.surface->w, h = target.surface->h;
  for (size_t i = 0; i < placed.size(); ++i) {
    const Text::Placement& p = placed[i];
    if (p.color.a < 0.5f) continue;  // fading in or out: not meant to be read on this frame
    const GameObject* go = p.text->gameObject();
    const std::string path = go ? go->path() : std::string("?");
    auto report = [&](std::string problem) { findings.push_back({path, shortText(p.text->text), std::move(problem)}); };

    const Rect& d = p.drawn;
    const Rect& b = p.box;
    const int x0 = std::clamp(static_cast<int>(std::floor(d.x)), 0, w), x1 = std::clamp(static_cast<int>(std::ceil(d.x + d.w)), 0, w);
    const int y0 = std::clamp(static_cast<int>(std::floor(d.y)), 0, h), y1 = std::clamp(static_cast<int>(std::ceil(d.y + d.h)), 0, h);
    auto at = [&](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x); };
    const Color mark = markerColor(i);
    const uint32_t own = packed(mark), inverse = packed({1 - mark.r, 1 - mark.g, 1 - mark.b, 1});
    std::vector<size_t> core;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (near(marked[at(x, y)], own) && near(inverted[at(x, y)], inverse)) core.push_back(at(x, y));
    // None of its glyphs shows: wholly covered, or seen through a dimming layer over the screen
    // it belongs to (a panel open above it, or one still fading in): not for reading now.
    if (core.empty()) continue;

    const float slack = rules.slackPixels;
    if (d.w > b.w + slack || d.h > b.h + slack)
      report(figure(d.w, 0) + " x " + figure(d.h, 0) + " px of text in a " + figure(b.w, 0) + " x " + figure(b.h, 0) +
             " px box");
    if ((d.x < -slack || d.y < -slack || d.x + d.w > w + slack || d.y + d.h > h + slack) && !inScrollList(go) && !onItsWay(go))
      report("cut by the screen's edge: drawn at " + figure(d.x, 0) + ", " + figure(d.y, 0) + " size " +
             figure(d.w, 0) + " x " + figure(d.h, 0) + " on a " + std::to_string(w) + " x " + std::to_string(h) +
             " screen");

    // The glyphs' cores as drawn, against the same pixels without the text.
    double fr = 0, fg = 0, fb = 0, br = 0, bg = 0, bb = 0;
    for (size_t px : core) {
      const Rgb f = rgbOf(frame[px]), u = rgbOf(under[px]);
      fr += f.r, fg += f.g, fb += f.b, br += u.r, bg += u.g, bb += u.b;
    }
    const size_t n = core.size();
    const double k = 1.0 / static_cast<double>(n);
    const double ratio = contrastRatio(float(fr * k), float(fg * k), float(fb * k), float(br * k), float(bg * k), float(bb * k));
    const double needed = p.referenceSize >= rules.largeTextSize ? rules.largeContrast : rules.minContrast;
    if (ratio < needed)
      report("contrast " + figure(ratio, 2) + ":1 against what is under it, needs " + figure(needed, 1) + ":1");
  }
  return findings;
}

}  // namespace engine
