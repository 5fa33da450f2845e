#pragma once
// The game's scenes in a window of their own, for the benchmarks that run the real build.
#include <SDL.h>

#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/Audio.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Input.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingAnalytics.h"
#include "platform/ScriptedAdNetwork.h"
#include "platform/Services.h"
#include "platform/SystemDevice.h"
#include "scenes/VersusBuild.h"

/// A window with its renderer, and the platform doubles the game's scenes need.
struct GameRig {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  engine::ScreenMapping mapping;
  platform::MemorySettingsStore settings;
  platform::SystemDevice device;
  platform::ScriptedAdNetwork ads;
  platform::RecordingAnalytics analytics{nullptr};
  engine::World world;

  /// Registers the scenes of a build (the versus game's unless told otherwise).
  explicit GameRig(void (*registerScenes)(engine::World&) = velmora::registerVersusScenes) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    int pw = 540, ph = 960;
    if (renderer) SDL_GetRendererOutputSize(renderer, &pw, &ph);
    mapping = engine::RenderSystem::letterbox(pw, ph);
    device.overrideOnline(true);
    device.overrideMemoryMB(4096);
    device.setTimeSource([this] { return world.unscaledTime(); });
    ads.setTimeSource([this] { return world.time(); });
    platform::services() = {&settings, &device, &ads, &analytics};
    engine::connectInput(world);
    registerScenes(world);
  }
  ~GameRig() {
    platform::services() = {};
    if (renderer) {
      engine::AssetCache::get().releaseRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
  }
  void frame() {
    world.step(1.0 / 60);
    ads.pump();
    engine::AudioDevice::current().advance(1.0 / 60);
    // The window's screen, as the backend's frames tell the cache, so art asked for ahead of
    // need is rasterized for it.
    engine::AssetCache::get().setScreen(renderer, mapping.scale);
    engine::RenderSystem::render(world, renderer, mapping);
    SDL_RenderPresent(renderer);
  }
};
