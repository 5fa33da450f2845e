#pragma once
#include <memory>
#include <string>

#include "engine/Overlay.h"

namespace engine {

class World;

/// How the app wants its window (ignored by the headless backend except for the size of screenshots).
struct BackendConfig {
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  bool vsync = true;
  /// Frames held to 60 a second (false: every frame presented as soon as it is drawn, as a
  /// scenario on the virtual clock wants; vsync is then off too).
  bool paced = true;
  std::string title = "Velmora";
};

/// Where frames go and input comes from: a real SDL window, or headless with a virtual clock.
class Backend {
 public:
  virtual ~Backend() = default;
  /// Opens the window / renderer / audio; false with a message on failure.
  virtual bool init(const BackendConfig& config, std::string& error) = 0;
  /// Moves pending OS events into the input system; false once the user asked to quit.
  virtual bool pollEvents() = 0;
  /// Seconds since the previous frame (headless: a fixed 1/60).
  virtual double frameDelta() = 0;
  /// Ends a frame: draws and presents the loaded scenes and the overlays when the picture would
  /// differ from the last presented one, then waits out the rest of the frame with one pacing
  /// source (vsync when the renderer has it, else a sleep and a short spin to a 60 Hz deadline
  /// that advances by exactly one period a frame). True when a frame was presented (headless:
  /// never; it only paces).
  virtual bool renderAndPresent(World& world) = 0;
  /// Seconds the last renderAndPresent waited for its deadline (0 when it did not pace).
  virtual double lastWait() const { return 0.0; }
  /// Frames presented since init.
  virtual uint64_t framesPresented() const { return 0; }
  /// Draws the current frame into a PNG file (both backends).
  virtual bool screenshot(World& world, const std::string& path, std::string& error) = 0;
  /// The reference-to-pixel mapping of the current window.
  virtual ScreenMapping mapping() const = 0;
  virtual bool headless() const = 0;
  /// Asks the OS for a new window size / mode (the resolution set-up of the game uses it).
  virtual void setResolution(int /*width*/, int /*height*/, bool /*fullscreen*/) {}
  virtual void windowSize(int& w, int& h) const = 0;
};

/// A backend with a real window, renderer, mouse/touch/keyboard and sound through SDL's audio device.
std::unique_ptr<Backend> makeSdlBackend();
/// A backend without a window: virtual clock, silent recording audio, software-rendered screenshots.
std::unique_ptr<Backend> makeHeadlessBackend();

}  // namespace engine
