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
  EXPECT_FALSE(notice.handlePointer(PointerPhase::Down, x, card.y + card.h + 5));
  for (int i = 0; i < 60 * 5; ++i) notice.update(1.0 / 60);
  EXPECT_TRUE(notice.visible());

  EXPECT_TRUE(notice.handlePointer(PointerPhase::Down, x, y));
  EXPECT_TRUE(notice.handlePointer(PointerPhase::Up, x, y));
  for (int i = 0; i < 60; ++i) notice.update(1.0 / 60);
  EXPECT_FALSE(notice.visible());
  EXPECT_FALSE(notice.handlePointer(PointerPhase::Down, x, y));
}
