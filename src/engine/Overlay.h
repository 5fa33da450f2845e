#pragma once
#include <SDL.h>

namespace engine {

/// The reference frame every screen is laid out in, portrait.
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

/// Maps reference coordinates (1080 x 1920) to window pixels: px = offset + ref * scale.
struct ScreenMapping {
  float scale = 1.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  int pixelWidth = 1080;
  int pixelHeight = 1920;
};

/// Phase of a pointer event (mouse button or finger).
enum class PointerPhase { Down, Move, Up };

/// Something drawn above every scene (house adverts, debug overlay); it gets pointer input first.
class Overlay {
 public:
  virtual ~Overlay() = default;
  /// True while it covers the screen and must swallow all input.
  virtual bool blocksInput() const = 0;
  /// Offers a pointer event in reference coordinates; true when consumed.
  virtual bool handlePointer(PointerPhase phase, float refX, float refY) = 0;
  /// Advances its own timers; called once per frame on the main thread.
  virtual void update(double unscaledDelta) = 0;
  /// Draws it above everything else.
  virtual void draw(SDL_Renderer* renderer, const ScreenMapping& mapping) = 0;
  /// True when its next draw would differ from its last one (a still screen is not redrawn
  /// unless something on it changed). The default redraws every frame.
  virtual bool changed() { return true; }
  /// True while its draw puts no pixel on the screen (a warm-up that only needs the renderer, or
  /// nothing to show): a frame drawn in part then keeps its separate rectangles for it.
  virtual bool drawsNothing() { return false; }
};

/// Registers an overlay (not owned); drawn in registration order above the scenes.
void addOverlay(Overlay* overlay);
/// Unregisters an overlay.
void removeOverlay(Overlay* overlay);

}  // namespace engine
