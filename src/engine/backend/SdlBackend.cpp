#include <SDL.h>

#include <algorithm>
#include <vector>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/Fonts.h"
#include "engine/backend/Backend.h"
#include "engine/backend/FramePacer.h"
#include "engine/backend/SdlSupport.h"
#include "engine/backend/SubBufferPresenter.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

/// A resizable portrait window with the reference screen letterboxed into it; mouse, touch and
/// keyboard text input; the real clock.
class SdlBackend : public Backend {
 public:
  ~SdlBackend() override {
    if (hooked_) {
      Screen::resolutionHook = nullptr;
      Input::get().textInputHook = nullptr;
    }
    AssetCache::get().cancelBackgroundWork();
    if (renderer_) {
      RenderSystem::setPartialRedraw(false);
      RenderSystem::forget(renderer_);
      AssetCache::get().releaseRenderer(renderer_);
      SDL_DestroyRenderer(renderer_);
    }
    AssetCache::get().setBackgroundRasterization(false);
    AssetCache::get().holdBackgroundWork(false);
    if (window_) SDL_DestroyWindow(window_);
    if (librariesUp_) backend_detail::quitLibraries();
    if (sdlUp_) SDL_QuitSubSystem(kSubsystems);
  }

  bool init(const BackendConfig& config, std::string& error) override {
    // Looking for the fonts overlaps opening the window; the splash's first texts wait for it.
    FontLibrary::get().discoverInBackground();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Touches arrive as finger events; the mouse events SDL would make of them are not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
      error = std::string("cannot start SDL video: ") + SDL_GetError();
      return false;
    }
    sdlUp_ = true;
    if (!backend_detail::initLibraries(error)) return false;
    librariesUp_ = true;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = std::max(90, config.windowWidth), h = std::max(160, config.windowHeight);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
      error = std::string("cannot open a ") + std::to_string(w) + "x" + std::to_string(h) + " window: " + SDL_GetError();
      return false;
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
#ifdef __linux__
    // The frame's sleep wakes within microseconds of its deadline instead of the default 50 us
    // of timer slack, so the pacer's spin after it stays short.
    prctl(PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL);
#endif
    paced_ = config.paced;
    // Mesa's llvmpipe starts a rasterizer thread per core and wakes them all for every frame; a
    // frame here draws a few rectangles at most, and waking fifteen threads to share them costs
    // more than drawing them. Four keep a whole 540 x 960 frame quick. Whoever sets it keeps
    // their own count.
    SDL_setenv("LP_NUM_THREADS", "4", 0);
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (config.vsync && paced_ ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) {
      logInfo("no accelerated renderer (", SDL_GetError(), "); drawing in software");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
      error = std::string("cannot make a renderer: ") + SDL_GetError();
      return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // On a software rasterizer a frame draws and shows only what changed; such a driver has
    // no display to hold a present for, so the deadline paces the frames.
    std::string why;
    // VELMORA_CHECK_PARTIAL=N compares every Nth frame drawn in part with the same frame drawn
    // whole, in the window's own renderer, and reports each on the error stream.
    if (const char* check = SDL_getenv("VELMORA_CHECK_PARTIAL")) checkEvery_ = std::max(0, SDL_atoi(check));
    if (subBuffer_.init(renderer_, why)) {
      RenderSystem::setPartialRedraw(true);
      if (vsync_) SDL_RenderSetVSync(renderer_, 0);
      vsync_ = false;
      logDebug("frames draw and show only what changed (copies of the back buffer)");
    } else {
      logDebug("frames present whole: ", why);
    }

    // VELMORA_LAYER_CACHE=0 draws every frame whole, to compare the two in one build.
    if (const char* layers = SDL_getenv("VELMORA_LAYER_CACHE"); layers && SDL_strcmp(layers, "0") == 0)
      RenderSystem::setLayerCaching(false);
    // VELMORA_TEXTURE_TRIM=0 keeps a scene's textures after it has gone, as the budget allows.
    if (const char* trim = SDL_getenv("VELMORA_TEXTURE_TRIM"); trim && SDL_strcmp(trim, "0") == 0)
      RenderSystem::setTextureTrimming(false);
    // Big sprites show from a quick small raster first, so a scene appears without waiting for
    // every full-size rasterization.
    AssetCache::get().setBackgroundRasterization(true);
    AssetCache::get().holdBackgroundWork(true);
    holdingRasters_ = true;
    // Typed text flows only while an input field has the focus.
    SDL_StopTextInput();
    Input::get().textInputHook = [](bool on) {
      if (on) SDL_StartTextInput();
      else SDL_StopTextInput();
    };
    Screen::resolutionHook = [this](int rw, int rh, bool fs) { setResolution(rw, rh, fs); };
    hooked_ = true;
    updateMapping();
    lastCounter_ = SDL_GetPerformanceCounter();
    frameMark_ = lastCounter_;
    return true;
  }

  bool pollEvents() override {
    if (holdingRasters_ && framesEnded_ > 0) {
      // The first picture is up; the rasters it asked the workers for start with the next
      // frame, so they never slow that first present (or a run that ends after it). Counting
      // ended frames rather than presents, a first frame that drew nothing holds nothing back.
      holdingRasters_ = false;
      AssetCache::get().holdBackgroundWork(false);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    return !quit_;
  }

  double frameDelta() override {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    if (first_) {
      first_ = false;
      return 1.0 / 60.0;
    }
    // A long stall (a dragged window, a debugger) must not become one giant game step.
    return std::clamp(dt, 0.0, 0.25);
  }

  bool renderAndPresent(World& world) override {
    bool drew = RenderSystem::renderIfChanged(world, renderer_, mapping_);
    if (drew && checkEvery_ > 0) checkPartialFrame(world);
    // The drawing is done before the wait, so the present after it is a copy of finished pixels
    // and lands on the deadline, whatever the frame drew.
    if (drew && subBuffer_.active()) subBuffer_.finishDrawing(renderer_);
    // A skipped frame has no present for vsync to hold, so it sleeps like a frame without vsync.
    const Uint64 beforeWait = SDL_GetPerformanceCounter();
    if (paced_ && (!drew || !vsync_)) pacer_.wait();
    waited_ = SDL_GetPerformanceCounter() - beforeWait;
    if (drew) {
      if (subBuffer_.active()) subBuffer_.present(renderer_, RenderSystem::lastDrawnArea(), mapping_.pixelHeight);
      else SDL_RenderPresent(renderer_);
      ++presented_;
      if (vsync_ && paced_) checkVsync();
      if (vsync_ && paced_) {
        // A present the display did not hold (the first after a still stretch) waits for the
        // deadline all the same, so a drawn frame never comes early.
        if (pacer_.ahead(pacer_.period() / 4)) {
          const Uint64 t = SDL_GetPerformanceCounter();
          pacer_.wait();
          waited_ += SDL_GetPerformanceCounter() - t;
        }
        else pacer_.heldByDisplay();
      }
    }
    frameMark_ = SDL_GetPerformanceCounter();
    ++framesEnded_;
    return drew;
  }

  uint64_t framesPresented() const override { return presented_; }
  double lastWait() const override {
    return static_cast<double>(waited_) / static_cast<double>(SDL_GetPerformanceFrequency());
  }

  bool screenshot(World& world, const std::string& path, std::string& error) override {
    RenderSystem::render(world, renderer_, mapping_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
      error = std::string("cannot make the screenshot surface: ") + SDL_GetError();
      return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("cannot read the frame back: ") + SDL_GetError();
    else ok = backend_detail::savePng(s, path, error);
    SDL_FreeSurface(s);
    return ok;
  }

  ScreenMapping mapping() const override { return mapping_; }
  bool headless() const override { return false; }

  void setResolution(int w, int h, bool fullscreen) override {
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen && w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
    updateMapping();
  }

  void windowSize(int& w, int& h) const override {
    w = h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
  }

 private:
  void updateMapping() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    mapping_ = RenderSystem::letterbox(std::max(1, pw), std::max(1, ph));
    // Mouse positions come in window units, which differ from pixels on high-density screens.
    pixelsPerUnitX_ = ww > 0 ? static_cast<float>(pw) / ww : 1.0f;
    pixelsPerUnitY_ = wh > 0 ? static_cast<float>(ph) / wh : 1.0f;
    Screen::setSize(pw, ph);
  }

  Vec2 pixelsToRef(float px, float py) const {
    return {(px - mapping_.offsetX) / mapping_.scale, (py - mapping_.offsetY) / mapping_.scale};
  }
  Vec2 windowToRef(int x, int y) const { return pixelsToRef(x * pixelsPerUnitX_, y * pixelsPerUnitY_); }

  static void notifyPause(bool paused) {
    if (World::exists()) World::current().sendApplicationPause(paused);
  }
  static void notifyFocus(bool focused) {
    if (World::exists()) World::current().sendApplicationFocus(focused);
  }

  void handle(const SDL_Event& e) {
    Input& in = Input::get();
    switch (e.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_WINDOWEVENT:
        // Exposed, resized, restored, shown: whatever the window manager did, draw afresh.
        RenderSystem::invalidate();
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED: updateMapping(); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: notifyFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: notifyFocus(false); break;
          case SDL_WINDOWEVENT_MINIMIZED: notifyPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: notifyPause(false); break;
          default: break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
        // The driver lost what render targets held: the layer cache draws its target again.
        RenderSystem::forget(renderer_);
        break;
      case SDL_APP_WILLENTERBACKGROUND: notifyPause(true); break;
      case SDL_APP_DIDENTERFOREGROUND: notifyPause(false); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        in.queuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                        windowToRef(e.button.x, e.button.y), 0);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
        in.queuePointer(PointerPhase::Move, windowToRef(e.motion.x, e.motion.y), 0);
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        in.queueWheel(windowToRef(mx, my), {e.wheel.preciseX * sign, e.wheel.preciseY * sign});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        Vec2 ref = pixelsToRef(e.tfinger.x * mapping_.pixelWidth, e.tfinger.y * mapping_.pixelHeight);
        PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                      : PointerPhase::Move;
        in.queuePointer(phase, ref, 1 + static_cast<int>(e.tfinger.fingerId & 0x3fffffff));
        break;
      }
      case SDL_TEXTINPUT: in.queueText(e.text.text); break;
      case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
          case SDLK_BACKSPACE:
          case SDLK_RETURN:
          case SDLK_RETURN2:
          case SDLK_KP_ENTER: in.queueKey(e.key.keysym.sym); break;
          default: break;
        }
        break;
      default: break;
    }
  }

  // Reads back what the frame left in the back buffer and what a whole draw of the same frame
  // gives in a target of its own, and reports how many pixels differ.
  void checkPartialFrame(World& world) {
    const std::vector<SDL_Rect>& area = RenderSystem::lastDrawnArea();
    const int w = mapping_.pixelWidth, h = mapping_.pixelHeight;
    if (area.empty() || (area.size() == 1 && area[0].w == w && area[0].h == h)) return;
    if (++partialFrames_ % checkEvery_ != 0) return;
    std::vector<Uint32> shown(static_cast<size_t>(w) * h), whole(shown.size());
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), w * 4);
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return;
    SDL_SetRenderTarget(renderer_, target);
    RenderSystem::render(world, renderer_, mapping_);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, whole.data(), w * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
    long long differ = 0, drawn = 0;
    for (size_t i = 0; i < shown.size(); ++i) differ += (shown[i] & 0xFFFFFF) != (whole[i] & 0xFFFFFF);
    for (const SDL_Rect& r : area) drawn += static_cast<long long>(r.w) * r.h;
    SDL_Log("partial frame check: %zu rectangles, %lld of %d pixels drawn, %lld pixels differ from a whole draw",
            area.size(), drawn, w * h, differ);
  }

  // Some drivers report vsync and then present at once or on a clock of their own (a virtual
  // display, a software renderer): after a run of frames shorter than a 60 Hz period, vsync is
  // switched off and the deadline paces instead, so the game runs at 60 frames a second, not
  // at whatever rate such presents return.
  void checkVsync() {
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double interval = static_cast<double>(SDL_GetPerformanceCounter() - frameMark_) / freq;
    fastPresents_ = interval < 0.95 / 60.0 ? fastPresents_ + 1 : 0;
    if (fastPresents_ >= 8) {
      vsync_ = false;
      SDL_RenderSetVSync(renderer_, 0);
      pacer_.heldByDisplay();
      logDebug("the renderer's vsync does not hold presents at 60 Hz; frames are paced by the deadline");
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  ScreenMapping mapping_;
  FramePacer pacer_ = FramePacer::sixtyHertz();
  SubBufferPresenter subBuffer_;
  int checkEvery_ = 0;
  uint64_t partialFrames_ = 0;
  float pixelsPerUnitX_ = 1.0f, pixelsPerUnitY_ = 1.0f;
  Uint64 lastCounter_ = 0, frameMark_ = 0, waited_ = 0;
  uint64_t presented_ = 0;
  uint64_t framesEnded_ = 0;
  int fastPresents_ = 0;
  bool first_ = true;
  bool vsync_ = false;
  bool paced_ = true;
  bool quit_ = false;
  bool sdlUp_ = false;
  bool librariesUp_ = false;
  bool hooked_ = false;
  bool holdingRasters_ = false;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace engine
