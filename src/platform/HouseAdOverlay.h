#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/Overlay.h"
#include "platform/HouseAdConfig.h"
#include "platform/OverlayText.h"
#include "platform/SimulatedAdNetwork.h"

namespace platform {

/// Draws the house network's adverts above everything and runs their on-screen timers.
///
/// Banners are 960 x 150 reference pixels (the 320 x 50 standard, tripled) at their position;
/// full-screen adverts cover the screen: an interstitial or app-open advert can be closed after
/// 2 s, a rewarded one grants its reward after 5 s and can be closed at any time (before the end
/// without a reward). Main thread only.
class HouseAdOverlay : public engine::Overlay {
 public:
  /// Seconds before an interstitial or app-open advert can be closed.
  static constexpr double kCloseDelay = 2.0;
  /// Seconds a rewarded advert must stay on screen to grant its reward.
  static constexpr double kRewardDelay = 5.0;

  /// Draws adverts of network with creatives from assetDir/art and title on the fallback card.
  HouseAdOverlay(SimulatedAdNetwork& network, const HouseAdConfig& config, std::string assetDir,
                 std::string title);
  ~HouseAdOverlay() override;
  HouseAdOverlay(const HouseAdOverlay&) = delete;
  HouseAdOverlay& operator=(const HouseAdOverlay&) = delete;

  bool blocksInput() const override;
  bool handlePointer(engine::PointerPhase phase, float refX, float refY) override;
  void update(double unscaledDelta) override;
  void draw(SDL_Renderer* renderer, const engine::ScreenMapping& mapping) override;
  /// True when the full-screen advert's picture or the banners on screen differ from the last draw.
  bool changed() override;
  /// True while neither a full-screen advert nor a banner is on screen (after the first draw).
  bool drawsNothing() override;

  /// Frees the cached textures; call it while their renderer is still alive, before destroying it.
  void releaseGraphics();

  /// Reference-pixel rectangle of a banner at position.
  static SDL_FRect bannerRect(AdPosition position);
  /// Reference-pixel rectangle of the full-screen close button.
  static SDL_FRect closeButtonRect();
  /// Seconds the current full-screen advert has been on screen (0 when none).
  double elapsed() const { return _elapsed; }

 private:
  void track();
  /// Changes whenever the full-screen advert's picture does (0: none shows).
  size_t fullScreenSignature() const;
  bool closeEnabled() const;
  void drawCard(SDL_Renderer* r, AdKind kind, const SDL_FRect& px, float textScale);
  SDL_Texture* creativeTexture(SDL_Renderer* r, const std::string& id, int w, int h);
  void drawText(SDL_Renderer* r, const std::string& s, int pixelSize, float centreX, float centreY);
  void drawCloseButton(SDL_Renderer* r, const engine::ScreenMapping& m, bool bright);
  void useRenderer(SDL_Renderer* r);

  SimulatedAdNetwork& _network;
  const HouseAdConfig& _config;
  std::string _assetDir;
  std::string _title;

  std::shared_ptr<FullScreenSession> _tracked;
  double _elapsed = 0.0;
  // What the last draw showed, so a still screen is not redrawn for the overlay's sake.
  size_t _bannerSignature = 0;
  size_t _drawnBannerSignature = 0;
  size_t _drawnFullScreen = 0;
  bool _drewAnything = false;

  SDL_Renderer* _renderer = nullptr;
  std::map<std::tuple<std::string, int, int>, SDL_Texture*> _creatives;
  OverlayText _text;
};

}  // namespace platform
