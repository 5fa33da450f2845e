#pragma once
#include <SDL.h>

#include <string>

#include "engine/Overlay.h"
#include "platform/OverlayText.h"

namespace platform {

/// A card that slides in at the top of the screen to tell the player something about their saved
/// progress (the run cannot save), stays a few seconds, fades out, and goes at a tap. It is drawn
/// in the house adverts' colours and font, above the scenes, and never blocks the game below it.
class StoreNoticeOverlay : public engine::Overlay {
 public:
  /// Seconds the card stays before it has faded out.
  static constexpr double kShowSeconds = 8.0;

  /// A card with a title line and a smaller, wrapped detail text; fonts come from assetDir/fonts.
  StoreNoticeOverlay(std::string assetDir, std::string title, std::string detail);
  StoreNoticeOverlay(const StoreNoticeOverlay&) = delete;
  StoreNoticeOverlay& operator=(const StoreNoticeOverlay&) = delete;

  bool blocksInput() const override { return false; }
  bool handlePointer(engine::PointerPhase phase, float refX, float refY) override;
  void update(double unscaledDelta) override;
  void draw(SDL_Renderer* renderer, const engine::ScreenMapping& mapping) override;

  /// True while the card is on screen.
  bool visible() const { return _elapsed < kShowSeconds; }
  /// Reference-pixel rectangle of the card when fully in (its height follows the text last drawn).
  SDL_FRect cardRect() const;
  /// Frees the cached textures; call it while their renderer is still alive.
  void releaseGraphics() { _text.releaseGraphics(); }

 private:
  std::string _title;
  std::string _detail;
  double _elapsed = 0.0;
  float _cardHeight = 250.0f;
  OverlayText _text;
};

}  // namespace platform
