/*
 * Checks how one completed advert pays the steps waiting for a reward. A request stores a step and
 * its owner in the slot of its requester, and run goes through the slots in a fixed order,
 * emptying each one it serves or skips. Asker components write their label into the fixture's
 * served list, which makes the order and number of payments visible. The slots are static, so each
 * test starts and ends with a reset.
 */
#include "ads/RewardDispatch.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/support/GameFixture.h"

using velmora::RewardDispatch;
using velmora::RewardRequester;

namespace {

/// A requester whose step reads and writes its own memory, as a category handler's does.
class Asker : public engine::Component {
 public:
  std::string label;
  // Points at the fixture's list and has to be set before a step runs, as make does.
  std::vector<std::string>* served = nullptr;
  void ask(RewardRequester who) {
    // The step reads this component's memory when it runs, which may be long after the request.
    // Passing the component as owner is what lets the dispatch skip the step once the component is
    // gone.
    RewardDispatch::request(who, this, [this] { served->push_back(label); });
  }
};

class RewardDispatchTest : public GameFixture {
 protected:
  void SetUp() override { RewardDispatch::reset(); }
  void TearDown() override { RewardDispatch::reset(); }

  Asker* make(const std::string& label) {
    auto* a = engine::GameObject::Create(label)->AddComponent<Asker>();
    a->label = label;
    a->served = &served;
    return a;
  }
  std::vector<std::string> served;
};

TEST_F(RewardDispatchTest, OneAdvertServesEveryPendingRequesterOnceInFixedOrder) {
  load("Game1", [&] {
    // Asked in an order unlike the dispatch's own.
    make("shop")->ask(RewardRequester::ShopOffer);
    make("top")->ask(RewardRequester::OnClickTop);
    make("dress")->ask(RewardRequester::OnClickDress);
    make("blush")->ask(RewardRequester::OnClickBlush);
    make("daily")->ask(RewardRequester::DailyOffer);
  });
  RewardDispatch::run();
  // The order follows the requesters and not the calls: shop asked first and is served last.
  EXPECT_EQ(served, (std::vector<std::string>{"blush", "dress", "top", "daily", "shop"}));
  for (auto who : {RewardRequester::OnClickBlush, RewardRequester::ShopOffer}) EXPECT_FALSE(RewardDispatch::pending(who));
  RewardDispatch::run();
  EXPECT_EQ(served.size(), 5u) << "a served step must not be paid again by the next advert";
}

TEST_F(RewardDispatchTest, LaterRequestReplacesTheSlotAndCancelDropsIt) {
  Asker *first = nullptr, *second = nullptr, *lens = nullptr;
  load("Game1", [&] {
    first = make("first top");
    second = make("second top");
    lens = make("lens");
  });
  first->ask(RewardRequester::OnClickTop);
  // A requester has one slot, so this step replaces the first one, which is never paid.
  second->ask(RewardRequester::OnClickTop);
  lens->ask(RewardRequester::OnClickLens);
  RewardDispatch::cancel(RewardRequester::OnClickLens);
  EXPECT_FALSE(RewardDispatch::pending(RewardRequester::OnClickLens));
  EXPECT_TRUE(RewardDispatch::pending(RewardRequester::OnClickTop));
  RewardDispatch::run();
  EXPECT_EQ(served, (std::vector<std::string>{"second top"}));
}

TEST_F(RewardDispatchTest, StepOfAnOwnerGoneWithItsSceneIsSkippedAndDropped) {
  load("Game1", [&] {
    make("dress")->ask(RewardRequester::OnClickDress);
    make("top")->ask(RewardRequester::OnClickTop);
  });
  Asker* survivor = nullptr;
  // The match scene reloads: the handlers' memory is freed; only the new scene's lens handler asks.
  load("Game1 again", [&] { survivor = make("new lens"); });
  // Gives the old scene's objects time to go before the advert completes.
  frames(2);
  survivor->ask(RewardRequester::OnClickLens);
  RewardDispatch::run();
  EXPECT_EQ(served, (std::vector<std::string>{"new lens"}));
  // A skipped step is also removed, so it cannot wait for an owner that will not return.
  EXPECT_FALSE(RewardDispatch::pending(RewardRequester::OnClickDress));
  EXPECT_FALSE(RewardDispatch::pending(RewardRequester::OnClickTop));
}

TEST_F(RewardDispatchTest, OwnerDestroyedInTheSameFrameIsNotServed) {
  Asker *dress = nullptr, *top = nullptr;
  load("Game1", [&] {
    dress = make("dress");
    top = make("top");
  });
  dress->ask(RewardRequester::OnClickDress);
  top->ask(RewardRequester::OnClickTop);
  // No frame runs between this and the dispatch, so an owner merely marked for destruction has to
  // count as gone too.
  engine::Destroy(dress->gameObject());
  RewardDispatch::run();
  EXPECT_EQ(served, (std::vector<std::string>{"top"}));
}

TEST_F(RewardDispatchTest, StepThatAsksAgainWaitsForTheNextAdvertAndAFaultStopsNoOne) {
  Asker* hair = nullptr;
  load("Game1", [&] {
    hair = make("hair");
    make("top")->ask(RewardRequester::OnClickTop);
  });
  // Blush comes first in the order, so the exception is thrown before the hair and top steps,
  // which must still run.
  RewardDispatch::request(RewardRequester::OnClickBlush, hair, [] { throw std::runtime_error("broken handler"); });
  // A served step that asks again (another locked item) and one that asks for a later requester.
  RewardDispatch::request(RewardRequester::OnClickHair, hair, [&] {
    served.push_back("hair");
    hair->ask(RewardRequester::OnClickHair);
    hair->ask(RewardRequester::ShopOffer);
  });
  RewardDispatch::run();
  // ShopOffer lies after hair in the order and is asked for while the run is under way. Served at
  // once, it would add a second "hair" here; steps asked for during a run wait for the next one.
  EXPECT_EQ(served, (std::vector<std::string>{"hair", "top"}));
  EXPECT_TRUE(RewardDispatch::pending(RewardRequester::OnClickHair));
  EXPECT_TRUE(RewardDispatch::pending(RewardRequester::ShopOffer));
  RewardDispatch::run();
  // The second run adds "hair" twice, once for OnClickHair and once for ShopOffer, as both steps
  // belong to the same Asker.
  EXPECT_EQ(served, (std::vector<std::string>{"hair", "top", "hair", "hair"}));
}

TEST_F(RewardDispatchTest, RequestWithoutALiveOwnerIsRefused) {
  // Without an owner the dispatch could not tell when the step becomes stale, so the request is
  // turned down at once and not at the run.
  RewardDispatch::request(RewardRequester::OnClickTop, nullptr, [&] { served.push_back("orphan"); });
  EXPECT_FALSE(RewardDispatch::pending(RewardRequester::OnClickTop));
  RewardDispatch::run();
  EXPECT_TRUE(served.empty());
}

}  // namespace
