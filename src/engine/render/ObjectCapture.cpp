#include "engine/render/ObjectCapture.h"

#include "engine/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ObjectCapture::~ObjectCapture() { release(); }

// The order matters for the software path: cached textures go before their renderer, and the
// renderer before the surface it draws into. Pointers are cleared along the way, so a repeated
// call does nothing.
void ObjectCapture::release() {
  drawn_ = false;
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  if (renderer_ && !screen_) {
    // The software renderer is the capture's own: its textures go with it.
    AssetCache::get().releaseRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  renderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  requests_.clear();
}

bool ObjectCapture::begin(GameObject* root, int width, int height, std::string& error, Pictures which) {
  release();
  if (!root || width <= 0 || height <= 0) {
    error = "nothing to capture";
    return false;
  }
  root_ = root;
  width_ = width;
  height_ = height;
  SDL_Renderer* screen = AssetCache::get().screen();
  if (screen && SDL_RenderTargetSupported(screen)) {
    // The target is made when the drawing starts: a capture begun ahead (a photo the player may
    // never ask for) holds only its pictures meanwhile, not a photo-sized target besides.
    renderer_ = screen;
    screen_ = true;
  }
  if (!renderer_) {
    // No window, or one whose renderer cannot draw off-screen: the software renderer, as headless
    // screenshots are drawn.
    screen_ = false;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
      error = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " surface: " + SDL_GetError();
      return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      error = std::string("cannot make a software renderer: ") + SDL_GetError();
      release();
      return false;
    }
  }
  requests_ = RenderSystem::spritesOfObject(root, renderer_, RenderSystem::letterbox(width, height),
                                            which == Pictures::All);
  AssetCache::get().prefetch(renderer_, requests_);
  return true;
}

void ObjectCapture::askForAll() {
  GameObject* root = root_.get();
  if (!renderer_ || !root || drawn_) return;
  requests_ = RenderSystem::spritesOfObject(root, renderer_, RenderSystem::letterbox(width_, height_), true);
  AssetCache::get().prefetch(renderer_, requests_);
}

bool ObjectCapture::ready() {
  if (!renderer_ || !root_) return false;
  AssetCache& cache = AssetCache::get();
  // Asks the cache afresh on each call, with the same sizes as begin requested, and stops at the
  // first raster still pending.
  for (const SpriteRequest& q : requests_) {
    const CachedTexture* t = cache.sprite(renderer_, q.id, q.pixelWidth, q.pixelHeight);
    if (t && t->pending) return false;
  }
  return true;
}

bool ObjectCapture::draw(std::string& error) {
  GameObject* root = root_.get();
  if (!renderer_ || !root) {
    error = renderer_ ? "the captured object is gone" : "the capture was not started";
    return false;
  }
  const ScreenMapping mapping = RenderSystem::letterbox(width_, height_);
  if (screen_) {
    if (!target_)
      target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!target_) {
      error = "cannot make a " + std::to_string(width_) + "x" + std::to_string(height_) +
              " target for the capture: " + SDL_GetError();
      return false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target_);
    RenderSystem::renderObject(root, renderer_, mapping);
    // Handed to the driver now, so it draws while the frame goes on; finish then only collects.
    SDL_RenderFlush(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    // Switching targets may leave the window's back buffer in any state: draw it afresh.
    RenderSystem::invalidate();
  } else {
    RenderSystem::renderObject(root, renderer_, mapping);
    SDL_RenderPresent(renderer_);
  }
  drawn_ = true;
  return true;
}

SDL_Surface* ObjectCapture::finish(std::string& error) {
  if (!drawn_ && !draw(error)) {
    release();
    return nullptr;
  }
  SDL_Surface* out = nullptr;
  if (screen_) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // SDL reads pixels from the current target, so the capture's texture is bound again for the
    // read and the previous target put back afterwards, also when the read fails.
    SDL_SetRenderTarget(renderer_, target_);
    out = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
      error = std::string("cannot make the capture's surface: ") + SDL_GetError();
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
      error = std::string("cannot read the capture back: ") + SDL_GetError();
      SDL_FreeSurface(out);
      out = nullptr;
    }
    SDL_SetRenderTarget(renderer_, previous);
    RenderSystem::invalidate();
  } else {
    // With surface_ cleared, release destroys the renderer but leaves the pixels to the caller.
    out = surface_;
    surface_ = nullptr;  // handed over
  }
  release();
  return out;
}

}  // namespace engine
