/*
 * Turns the network's current full-screen session and visible banners into rectangles, textures
 * and text, and feeds taps and elapsed time back to that session. track() is the shared step:
 * update, pointer handling, draw and drawsNothing call it before reading the session, to pick up a
 * new one and restart its timer. update then advances the clock, changed compares signatures with
 * the ones draw stored, and draw paints and stores new ones. Banners are drawn and tested for
 * presses only while no full-screen session is tracked. Creative textures are cached by id and
 * pixel size for one renderer.
 */
#include "platform/HouseAdOverlay.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {

// The 320 x 50 standard banner at the reference screen's density.
constexpr float kBannerScale = 3.0f;
constexpr std::size_t kMaxCachedTextures = 48;
// Frame times summed in floating point fall a hair short of whole seconds; like the engine's
// routines, a microsecond of rounding counts as reached.
constexpr double kTimeTolerance = 1e-6;

SDL_FRect toPixels(const engine::ScreenMapping& m, const SDL_FRect& ref) { return overlayToPixels(m, ref); }

// The right and bottom edges are outside: a 90-wide box at x = 100 takes 100 up to, but not
// including, 190.
bool contains(const SDL_FRect& r, float x, float y) {
  return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

// A line of the given thickness as a quad, for the close cross.
void thickLine(SDL_Renderer* r, float x0, float y0, float x1, float y1, float thickness, SDL_Color c) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0.0f) return;
  // Half the thickness along the line's normal: from (0, 0) to (10, 0) at thickness 4 this is (0,
  // 2), so the quad spans y from -2 to 2.
  const float nx = -dy / len * thickness * 0.5f, ny = dx / len * thickness * 0.5f;
  const SDL_Vertex v[4] = {
      {{x0 + nx, y0 + ny}, c, {0, 0}},
      {{x1 + nx, y1 + ny}, c, {0, 0}},
      {{x1 - nx, y1 - ny}, c, {0, 0}},
      {{x0 - nx, y0 - ny}, c, {0, 0}},
  };
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
}

}  // namespace

// network and config are kept by reference and must outlive the overlay. The text drawer is built
// from the member _assetDir, since the parameter has been moved from by then; this relies on
// _assetDir being declared before _text.
HouseAdOverlay::HouseAdOverlay(SimulatedAdNetwork& network, const HouseAdConfig& config,
                               std::string assetDir, std::string title)
    : _network(network), _config(config), _assetDir(std::move(assetDir)), _title(std::move(title)), _text(_assetDir) {}

// Textures belong to the renderer and go with it; the fonts go with the text drawer.
HouseAdOverlay::~HouseAdOverlay() = default;

// A position not named as a top one sits on the bottom edge; one named neither left nor right
// keeps the centred x.
SDL_FRect HouseAdOverlay::bannerRect(AdPosition position) {
  const float w = BannerView::kWidth * kBannerScale;
  const float h = BannerView::kHeight * kBannerScale;
  float x = (engine::kReferenceWidth - w) * 0.5f;
  if (position == AdPosition::TopLeft || position == AdPosition::BottomLeft) x = 0.0f;
  if (position == AdPosition::TopRight || position == AdPosition::BottomRight) x = engine::kReferenceWidth - w;
  const bool top = position == AdPosition::TopLeft || position == AdPosition::TopRight ||
                   position == AdPosition::Top;
  return {x, top ? 0.0f : engine::kReferenceHeight - h, w, h};
}

SDL_FRect HouseAdOverlay::closeButtonRect() { return {engine::kReferenceWidth - 130.0f, 40.0f, 90.0f, 90.0f}; }

void HouseAdOverlay::track() {
  auto session = _network.currentSession();
  // The held shared_ptr keeps the old session alive, so a new one cannot reuse its address and be
  // mistaken for it.
  if (session != _tracked) {
    _tracked = std::move(session);
    _elapsed = 0.0;
  }
}

// Asks the network instead of _tracked, so a session begun since the last track() blocks input at
// once.
bool HouseAdOverlay::blocksInput() const { return _network.currentSession() != nullptr; }

bool HouseAdOverlay::closeEnabled() const {
  if (!_tracked) return false;
  return _tracked->kind() == AdKind::Rewarded || _elapsed + kTimeTolerance >= kCloseDelay;
}

bool HouseAdOverlay::handlePointer(engine::PointerPhase phase, float refX, float refY) {
  track();
  if (_tracked) {
    // Closing happens on release; other phases and places are still swallowed, so the scene under
    // a full-screen advert gets no pointer events from here.
    if (phase == engine::PointerPhase::Up && contains(closeButtonRect(), refX, refY) && closeEnabled())
      _tracked->close();
    return true;
  }
  // A press on a banner must not reach the scene below it.
  if (phase != engine::PointerPhase::Down) return false;
  for (const auto& banner : _network.visibleBanners())
    if (contains(bannerRect(banner.position), refX, refY)) return true;
  return false;
}

namespace {
// Starts from the count and mixes in unit and position in list order, so adding, moving or
// replacing a banner changes the value, barring a hash collision. An empty list gives 0.
size_t signatureOf(const std::vector<SimulatedAdNetwork::VisibleBanner>& banners) {
  size_t h = banners.size();
  for (const auto& b : banners)
    h = h * 1000003u ^ (std::hash<std::string>{}(b.unitId) + static_cast<size_t>(b.position));
  return h;
}
}  // namespace

size_t HouseAdOverlay::fullScreenSignature() const {
  if (!_tracked) return 0;
  // A card is still but for its close button; a rewarded one also counts down (its bar moves
  // every frame and its label every second).
  size_t h = std::hash<const void*>{}(_tracked.get()) * 31u + (closeEnabled() ? 1u : 0u);
  // Time enters in steps of 1/240 s: at 60 frames a second each frame moves it by about 4, enough
  // to ask for a redraw.
  if (_tracked->kind() == AdKind::Rewarded)
    h = (h * 31u + (_tracked->rewardEarned() ? 1u : 0u)) * 1000003u + static_cast<size_t>(_elapsed * 240.0);
  return h;
}

// Reads what the last track() and update() left, so update must run first in a frame. Banner
// signatures count only without a full-screen session, since banners are not drawn during one.
bool HouseAdOverlay::changed() {
  return !_drewAnything || fullScreenSignature() != _drawnFullScreen ||
         (!_tracked && _bannerSignature != _drawnBannerSignature);
}

bool HouseAdOverlay::drawsNothing() {
  track();
  return _drewAnything && !_tracked && _network.visibleBanners().empty();
}

void HouseAdOverlay::update(double unscaledDelta) {
  track();
  if (!_tracked) _bannerSignature = signatureOf(_network.visibleBanners());
  if (!_tracked) return;
  _elapsed += unscaledDelta;
  if (_tracked->kind() == AdKind::Rewarded && _elapsed + kTimeTolerance >= kRewardDelay) _tracked->earnReward();
}

void HouseAdOverlay::useRenderer(SDL_Renderer* r) {
  if (r == _renderer) return;
  // The old renderer may be gone already, taking its textures with it: forget them, never free them.
  _creatives.clear();
  _renderer = r;
}

void HouseAdOverlay::releaseGraphics() {
  for (auto& [key, texture] : _creatives)
    if (texture) SDL_DestroyTexture(texture);
  _creatives.clear();
  _text.releaseGraphics();
  _renderer = nullptr;
}

void HouseAdOverlay::drawText(SDL_Renderer* r, const std::string& s, int pixelSize, float centreX,
                              float centreY) {
  _text.draw(r, s, pixelSize, centreX, centreY);
}

// The cache owns the returned texture, which is valid until the cache is next cleared; draw it at
// once and do not keep it. Failures are cached as null, so a missing file is not reopened every
// frame.
SDL_Texture* HouseAdOverlay::creativeTexture(SDL_Renderer* r, const std::string& id, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  const auto key = std::make_tuple(id, w, h);
  if (auto it = _creatives.find(key); it != _creatives.end()) return it->second;
  if (_creatives.size() >= kMaxCachedTextures) {
    for (auto& [k, texture] : _creatives)
      if (texture) SDL_DestroyTexture(texture);
    _creatives.clear();
  }
  SDL_Texture* texture = nullptr;
  const std::string path = _assetDir + "/art/" + id + ".svg";
  if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
    // Rasterized at the size it is drawn, so the advert stays crisp at every window size.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (surface) {
      texture = SDL_CreateTextureFromSurface(r, surface);
      SDL_FreeSurface(surface);
    } else {
      logMessage("ads: cannot draw creative " + path + ": " + IMG_GetError());
    }
  } else {
    // A cached entry with this id at another size means the missing file was already reported.
    // Clearing the cache allows the message once more.
    const bool reported = std::any_of(_creatives.begin(), _creatives.end(),
                                      [&](const auto& entry) { return std::get<0>(entry.first) == id; });
    if (!reported) logMessage("ads: creative " + path + " not found; drawing a plain card");
  }
  _creatives[key] = texture;
  return texture;
}

void HouseAdOverlay::drawCard(SDL_Renderer* r, AdKind kind, const SDL_FRect& px, float titleSize) {
  fillOverlayGradient(r, px, SDL_Color{236, 98, 146, 255}, SDL_Color{118, 72, 196, 255});
  const int w = static_cast<int>(std::lround(px.w));
  const int h = static_cast<int>(std::lround(px.h));
  if (SDL_Texture* creative = creativeTexture(r, _config.creative(kind), w, h)) {
    // The art keeps its aspect ratio; the gradient fills whatever it leaves.
    int tw = 0, th = 0;
    SDL_QueryTexture(creative, nullptr, nullptr, &tw, &th);
    // Centres the art: a texture 900 pixels wide in a 960-pixel card starts 30 pixels in.
    const SDL_FRect dst{px.x + (px.w - tw) * 0.5f, px.y + (px.h - th) * 0.5f, static_cast<float>(tw),
                        static_cast<float>(th)};
    SDL_RenderCopyF(r, creative, nullptr, &dst);
    return;
  }
  drawText(r, _title, static_cast<int>(titleSize), px.x + px.w * 0.5f, px.y + px.h * 0.5f);
}

void HouseAdOverlay::drawCloseButton(SDL_Renderer* r, const engine::ScreenMapping& m, bool bright) {
  const SDL_FRect px = toPixels(m, closeButtonRect());
  SDL_SetRenderDrawColor(r, 0, 0, 0, bright ? 170 : 90);
  SDL_RenderFillRectF(r, &px);
  const SDL_Color c{255, 255, 255, static_cast<Uint8>(bright ? 255 : 110)};
  const float inset = px.w * 0.28f;
  // The 90-unit button gives 7.2 pixels at scale 1; at scale 0.2 it would give 1.44, so the floor
  // of 2 keeps the cross visible.
  const float thickness = std::max(2.0f, px.w * 0.08f);
  thickLine(r, px.x + inset, px.y + inset, px.x + px.w - inset, px.y + px.h - inset, thickness, c);
  thickLine(r, px.x + px.w - inset, px.y + inset, px.x + inset, px.y + px.h - inset, thickness, c);
}

void HouseAdOverlay::draw(SDL_Renderer* renderer, const engine::ScreenMapping& mapping) {
  if (!renderer) return;
  useRenderer(renderer);
  track();
  // The blend mode is state shared with the renderer's other users: the translucent fills below
  // need blending, and the earlier mode is put back at the end.
  SDL_BlendMode previous = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &previous);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

  if (_tracked) {
    const SDL_FRect whole{0.0f, 0.0f, static_cast<float>(mapping.pixelWidth),
                          static_cast<float>(mapping.pixelHeight)};
    // Black covers the whole window first, because the card fills only the mapped reference area
    // and the scene would show in any margins.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRectF(renderer, &whole);
    const SDL_FRect card = toPixels(mapping, {0.0f, 0.0f, engine::kReferenceWidth, engine::kReferenceHeight});
    drawCard(renderer, _tracked->kind(), card, 110.0f * mapping.scale);
    drawText(renderer, "Advert", static_cast<int>(36.0f * mapping.scale), mapping.offsetX + 110.0f * mapping.scale,
             mapping.offsetY + 85.0f * mapping.scale);

    if (_tracked->kind() == AdKind::Rewarded) {
      const double progress = std::min(1.0, _elapsed / kRewardDelay);
      const SDL_FRect bar = toPixels(mapping, {60.0f, engine::kReferenceHeight - 110.0f, engine::kReferenceWidth - 120.0f, 24.0f});
      SDL_SetRenderDrawColor(renderer, 255, 255, 255, 70);
      SDL_RenderFillRectF(renderer, &bar);
      SDL_FRect done = bar;
      done.w = static_cast<float>(bar.w * progress);
      SDL_SetRenderDrawColor(renderer, 255, 255, 255, 230);
      SDL_RenderFillRectF(renderer, &done);
      // Rounds up, so 3.2 s elapsed shows 2; the minimum of 1 below keeps the label from reading 0
      // before the reward is earned.
      const int left = static_cast<int>(std::ceil(kRewardDelay - _elapsed));
      const std::string label = _tracked->rewardEarned() ? "Reward granted"
                                                         : "Reward in " + std::to_string(std::max(left, 1));
      drawText(renderer, label, static_cast<int>(48.0f * mapping.scale), mapping.offsetX + engine::kReferenceWidth * 0.5f * mapping.scale,
               mapping.offsetY + (engine::kReferenceHeight - 170.0f) * mapping.scale);
      drawCloseButton(renderer, mapping, _tracked->rewardEarned());
    } else if (closeEnabled()) {
      drawCloseButton(renderer, mapping, true);
    }
  } else {
    const auto banners = _network.visibleBanners();
    for (const auto& banner : banners)
      drawCard(renderer, AdKind::Banner, toPixels(mapping, bannerRect(banner.position)), 56.0f * mapping.scale);
    // Taken from the list just drawn, not from _bannerSignature, so the record matches the picture
    // even if banners changed after update().
    _drawnBannerSignature = signatureOf(banners);
  }
  _drawnFullScreen = fullScreenSignature();
  _drewAnything = true;
  SDL_SetRenderDrawBlendMode(renderer, previous);
}

}  // namespace platform
