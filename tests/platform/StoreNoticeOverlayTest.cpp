/*
 * Drives the notice card with hand-fed time steps and pointer events, with no window or real
 * clock. The first test follows its life on screen and which taps it keeps from the game; the
 * second renders it in software and samples pixels.
 */
#include "platform/StoreNoticeOverlay.h"

#include <gtest/gtest.h>

using engine::PointerPhase;
using platform::StoreNoticeOverlay;

TEST(StoreNoticeOverlay, ShowsForItsTimeAndATapOnTheCardDismissesItWithoutReachingTheGame) {
  StoreNoticeOverlay notice(VELMORA_ASSET_DIR, "Progress can't be saved", "detail");
  EXPECT_FALSE(notice.blocksInput());
  const SDL_FRect card = notice.cardRect();
  const float x = card.x + card.w / 2, y = card.y + card.h / 2;

  // A long first frame does not use up the time on screen.
  notice.update(3.0);
  EXPECT_TRUE(notice.visible());
  // Five units below the card the touch is not consumed, so it stays available to the game.
  EXPECT_FALSE(notice.handlePointer(PointerPhase::Down, x, card.y + card.h + 5));
  // These 300 steps add up to 5 seconds; with the long first frame counted in full it would be 8.
  for (int i = 0; i < 60 * 5; ++i) notice.update(1.0 / 60);
  EXPECT_TRUE(notice.visible());

  EXPECT_TRUE(notice.handlePointer(PointerPhase::Down, x, y));
  EXPECT_TRUE(notice.handlePointer(PointerPhase::Up, x, y));
  for (int i = 0; i < 60; ++i) notice.update(1.0 / 60);
  EXPECT_FALSE(notice.visible());
  EXPECT_FALSE(notice.handlePointer(PointerPhase::Down, x, y));
}

TEST(StoreNoticeOverlay, DrawsItsCardAtTheTopAndNothingOnceGone) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 216, 384, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  const engine::ScreenMapping mapping{0.2f, 0.0f, 0.0f, 216, 384};
  // The pixel at (x, y) of a frame that holds only the notice, over black.
  auto drawnAt = [&](StoreNoticeOverlay& n, int x, int y) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    n.draw(renderer, mapping);
    SDL_RenderPresent(renderer);
    // The pitch is in bytes, so dividing by 4 gives the row offset in 32-bit pixels. The mask
    // drops alpha, which makes black read as 0.
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
  };
  StoreNoticeOverlay notice(VELMORA_ASSET_DIR, "Progress can't be saved", "detail");
  for (int i = 0; i < 4; ++i) notice.update(0.1);  // slid in
  const SDL_FRect card = notice.cardRect();
  // Card coordinates are scaled by the mapping's 0.2, so 30 units in from the right edge is 6
  // pixels.
  const int inX = static_cast<int>((card.x + card.w - 30) * 0.2f), inY = static_cast<int>((card.y + 20) * 0.2f);
  EXPECT_NE(drawnAt(notice, inX, inY), 0u) << "inside the card";
  EXPECT_EQ(drawnAt(notice, inX, static_cast<int>((card.y + card.h + 40) * 0.2f)), 0u) << "below the card";
  for (int i = 0; i < 80; ++i) notice.update(0.1);
  EXPECT_EQ(drawnAt(notice, inX, inY), 0u) << "gone";
  // Graphics made with a renderer must be released while it exists, and the renderer must go
  // before the surface it draws into.
  notice.releaseGraphics();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
