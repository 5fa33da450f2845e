// The reference for start-up time and idle CPU: the same 540 x 960 window and renderer the game
// opens. Without arguments it presents one frame and exits; with --loop it clears and presents
// at 60 frames a second (vsync, or a sleep where presents do not wait) until it is closed or
// interrupted.
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool loop = argc > 1 && std::strcmp(argv[1], "--loop") == 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "bench_bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "bench_bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "bench_bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  const Uint64 freq = SDL_GetPerformanceFrequency();
  bool running = true;
  while (running) {
    Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (!loop) break;
    // A present that waited for the display has used up the frame; one that did not sleeps.
    Uint64 deadline = start + freq / 60, now = SDL_GetPerformanceCounter();
    if (now + freq / 1000 < deadline) SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / freq));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
