#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Screen.h"
#include "engine/assets/AssetCache.h"
#include "engine/backend/Backend.h"
#include "engine/backend/FramePacer.h"
#include "engine/backend/SdlSupport.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

/// No window: a fixed 1/60 s per frame, nothing presented, screenshots drawn by SDL's software
/// renderer into a surface of the configured size.
class HeadlessBackend : public Backend {
 public:
  ~HeadlessBackend() override {
    releaseTarget();
    if (hooked_) Screen::resolutionHook = nullptr;
    if (librariesUp_) backend_detail::quitLibraries();
  }

  bool init(const BackendConfig& config, std::string& error) override {
    // Nothing here opens a window, but SDL parts started later by others must not look for one.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(0) != 0) {
      error = std::string("cannot start SDL: ") + SDL_GetError();
      return false;
    }
    if (!backend_detail::initLibraries(error)) return false;
    librariesUp_ = true;
    width_ = std::max(1, config.windowWidth);
    height_ = std::max(1, config.windowHeight);
    Screen::setSize(width_, height_);
    Screen::resolutionHook = [this](int w, int h, bool fs) { setResolution(w, h, fs); };
    hooked_ = true;
    return true;
  }

  bool pollEvents() override { return true; }
  double frameDelta() override { return 1.0 / 60.0; }
  // Nothing is shown, so nothing is drawn; a headless game still runs at 60 frames a second.
  bool renderAndPresent(World&) override {
    pacer_.wait();
    return false;
  }

  bool screenshot(World& world, const std::string& path, std::string& error) override {
    if (!ensureTarget(error)) return false;
    RenderSystem::render(world, renderer_, mapping());
    SDL_RenderPresent(renderer_);
    return backend_detail::savePng(surface_, path, error);
  }

  ScreenMapping mapping() const override { return RenderSystem::letterbox(width_, height_); }
  bool headless() const override { return true; }

  void setResolution(int w, int h, bool) override {
    if (w <= 0 || h <= 0 || (w == width_ && h == height_)) return;
    width_ = w;
    height_ = h;
    releaseTarget();
    Screen::setSize(w, h);
  }

  void windowSize(int& w, int& h) const override {
    w = width_;
    h = height_;
  }

 private:
  // One surface and renderer serve every screenshot, so sprite and text textures are reused.
  bool ensureTarget(std::string& error) {
    if (renderer_) return true;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
      error = std::string("cannot make the screenshot surface: ") + SDL_GetError();
      return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      error = std::string("cannot make the software renderer: ") + SDL_GetError();
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
      return false;
    }
    return true;
  }

  void releaseTarget() {
    if (renderer_) {
      RenderSystem::forget(renderer_);
      AssetCache::get().releaseRenderer(renderer_);
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
    if (surface_) {
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
    }
  }

  int width_ = 540, height_ = 960;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  FramePacer pacer_ = FramePacer::sixtyHertz();
  bool librariesUp_ = false;
  bool hooked_ = false;
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine
