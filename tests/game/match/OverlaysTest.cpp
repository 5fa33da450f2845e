// The small components around a match: the persisted countdown, the rewards panel's slots and
// the container naming.
#include <gtest/gtest.h>

#include "engine/support/LogCapture.h"
#include "game/support/GameFixture.h"
#include "match/LevelesRewards.h"
#include "match/ModeController.h"
#include "match/timerrrr.h"

using namespace velmora;

namespace {

// Each test loads its own small scene and works on raw pointers into it, which the scene's objects
// own. A pointer from startTimer therefore belongs to the latest load and has to be fetched again
// after another one.
class OverlaysTest : public GameFixture {
 protected:
  timerrrr* startTimer() {
    timerrrr* t = nullptr;
    load("Timer", [&] { t = engine::GameObject::Create("timer")->AddComponent<timerrrr>(); });
    return t;
  }
};

TEST_F(OverlaysTest, CountdownCountsTheClosedTimeAgainstWhatWasLeft) {
  struct Case {
    const char* what;
    bool storeValue;
    const char* quitAt;
    float remaining;
  };
  // The device clock reads 2026-12-23 10:00:00.
  const Case cases[] = {
      {"no keys", false, nullptr, 20},
      {"quit 5 s ago", true, "2026-12-23 09:59:55", 15},
      {"quit a day ago", true, "2026-12-22 10:00:00", 20 - 86400},
      {"an unreadable quit time counts as absent", true, "yesterday", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one settings store, so each starts from an empty one. Otherwise the last
    // case's quit time would still be there for the next.
    settings.DeleteAll();
    // Without keys the countdown starts at 20 as well. With 20 stored and a quit 5 s before the
    // clock, 20 - 5 = 15 is left. A day away gives 20 - 86400, a negative value that is kept and
    // not raised to zero.
    if (c.storeValue) settings.SetFloat("TimerValueOnExit", 20);
    if (c.quitAt) settings.SetString("TimeOnExit", c.quitAt);
    timerrrr* t = startTimer();
    EXPECT_FLOAT_EQ(t->remaining(), c.remaining);
    // The exact value is compared before this frame, since the frame takes its own time off the
    // countdown. isOver is read after it.
    frames(1);
    EXPECT_EQ(t->isOver(), c.remaining <= 0);
  }
}

TEST_F(OverlaysTest, CountdownRunsWithTheFrameAndStoresItselfOnQuit) {
  timerrrr* t = startTimer();
  // Two seconds of frames take 20 down to about 18 and move the device clock to 10:00:02. The
  // tolerance covers the summed frame steps.
  seconds(2);
  EXPECT_NEAR(t->remaining(), 18, 0.05);
  world.sendApplicationQuit();
  EXPECT_NEAR(settings.GetFloat("TimerValueOnExit", 0), 18, 0.05);
  EXPECT_EQ(settings.GetString("TimeOnExit", ""), "2026-12-23 10:00:02");
}

TEST_F(OverlaysTest, RewardsPanelShowsTheMilestonesPicturesInItsSlots) {
  LevelesRewards* rewards = nullptr;
  std::vector<engine::Image*> slots;
  load("Rewards", [&] {
    rewards = engine::GameObject::Create("rewards")->AddComponent<LevelesRewards>();
    auto* panel = engine::GameObject::Create("panel");
    // The panel starts hidden, so finding it active later shows that the reward call opened it.
    panel->SetActive(false);
    rewards->RewardsPanel = panel;
    for (int i = 0; i < 2; ++i) {
      slots.push_back(engine::GameObject::Create("slot", panel)->AddComponent<engine::Image>());
      rewards->levelsReward.push_back(slots.back());
    }
    rewards->level10 = {"a", "b", "c"};  // more pictures than slots: the extra one is not shown
    rewards->level20 = {"d"};             // fewer: authored wrong, and the empty slot is left alone
  });
  rewards->level10Reward();
  EXPECT_TRUE(rewards->RewardsPanel->activeSelf());
  EXPECT_EQ(slots[0]->sprite, "a");
  EXPECT_EQ(slots[1]->sprite, "b");
  LogCapture log;
  // One picture for two slots: slot 0 changes to "d", slot 1 keeps the "b" of the earlier call,
  // and the mismatch is logged once.
  rewards->level20Reward();
  EXPECT_EQ(slots[0]->sprite, "d");
  EXPECT_EQ(slots[1]->sprite, "b");
  EXPECT_EQ(log.countContaining("LevelesRewards"), 1);
}

TEST(ModeControllerTest, NamesTheContainersByPositionFromOne) {
  ModeController m;
  m.ModeContainers.resize(2);
  m.RegionControllers.resize(3);
  m.SetModeName();
  m.SetRegionName();
  EXPECT_EQ(m.ModeContainers[1].Name, "Mode 2");
  EXPECT_EQ(m.RegionControllers[0].Name, "Region 1");
  EXPECT_EQ(m.RegionControllers[2].Name, "Region 3");
}

}  // namespace
