// The match controller on the real match scene: start, status and notifications, preview, the
// countdown's timing, the result with its payout and counters, the milestone routing, leaving.
#include "match/GameController.h"

#include <gtest/gtest.h>

#include <set>

#include "audio/AudioPool.h"
#include "catalog/LevelLibrary.h"
#include "engine/Random.h"
#include "engine/support/LogCapture.h"
#include "game/match/MatchFixture.h"
#include "match/InGameplayUIManager.h"
#include "match/LevelesRewards.h"
#include "match/PauseController.h"
#include "match/References.h"
#include "profile/LevelUnlocks.h"

using namespace velmora;

namespace {

// Adds nothing to the fixture; it gives the unparameterised tests a suite of their own, since
// googletest does not allow TEST_F and TEST_P in one suite.
class GameControllerTest : public MatchFixture {};

// ---- the base model ---------------------------------------------------------------------------

struct BaseModelCase {
  // Written to the setting "selectedModel" as it stands, including the out-of-range values 12 and
  // -1, which are expected to fall back to the look of model 0.
  int model;
  const char* body;
  const char* lips;
  /// The opponent is the rival stylist of the match (Izebel unless one was chosen), whatever
  /// the player's model.
  const char* opponentBody;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const BaseModelCase& c, std::ostream* os) { *os << "model " << c.model << " (" << c.body << ")"; }

class BaseModelTest : public MatchFixture, public ::testing::WithParamInterface<BaseModelCase> {};

// Starts a match with the stored model and reads the sprites back from the scene's References. The
// activeInHierarchy check also covers the body's parents, so a correct sprite on a hidden girl
// would still fail.
TEST_P(BaseModelTest, BothModelsWearTheChosenBaseModel) {
  const BaseModelCase& c = GetParam();
  // The setting is written in the callback given to startMatch, because the choice has to be
  // stored before the scene reads it.
  startMatch([&] { settings.SetInt("selectedModel", c.model); });
  References* r = References::instance.get();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->body->sprite, c.body);
  EXPECT_EQ(r->lips->sprite, c.lips);
  EXPECT_EQ(r->bodyAI->sprite, c.opponentBody);
  EXPECT_TRUE(r->body->gameObject()->activeInHierarchy());
  EXPECT_EQ(GameController::gameStatus(), GameStatus::INGAME);
}

// The opponent column is the same in each row on purpose: it shows that the player's model does
// not leak into the rival's body. Model 3 is the row where the shared lips change from lips0 to
// lips1.
INSTANTIATE_TEST_SUITE_P(
    Models, BaseModelTest,
    ::testing::Values(BaseModelCase{0, "models/model0/body", "models/lips0", "models/izebel/body"},
                      BaseModelCase{2, "models/model2/body", "models/lips0", "models/izebel/body"},
                      BaseModelCase{3, "models/model3/body", "models/lips1", "models/izebel/body"},
                      // The other sets keep the look they were authored with.
                      BaseModelCase{4, "models/dark/body", "models/dark/lips", "models/izebel/body"},
                      BaseModelCase{7, "models/caucasian/body", "models/caucasian/lips", "models/izebel/body"},
                      BaseModelCase{12, "models/model0/body", "models/lips0", "models/izebel/body"},
                      BaseModelCase{-1, "models/model0/body", "models/lips0", "models/izebel/body"}),
    [](const ::testing::TestParamInfo<BaseModelCase>& info) {
      // Test names may hold only letters, digits and underscores, so -1 cannot be spelled with its
      // minus sign and becomes "unset"; 12 becomes "model12".
      return info.param.model < 0 ? std::string("unset") : "model" + std::to_string(info.param.model);
    });

// ---- status and notifications -----------------------------------------------------------------

TEST_F(GameControllerTest, StatusFollowsItsTransitionTableAndRaisesTheNotifications) {
  startMatch();
  int paused = 0, resumed = 0, restarted = 0, started = 0;
  // Only the address of key matters: it identifies this test's listeners on all four events, so
  // the same address must be used to remove them.
  int key = 0;
  GameController::gamePaused.add(&key, [&] { ++paused; });
  GameController::gameResumed.add(&key, [&] { ++resumed; });
  GameController::gameRestarted.add(&key, [&] { ++restarted; });
  GameController::gameStarted.add(&key, [&] { ++started; });
  PauseController* overlay = PauseController::instance();
  ASSERT_NE(overlay, nullptr);
  // The baseline for the checks below: the overlay object exists from the start of the match but
  // is not enabled.
  EXPECT_FALSE(overlay->containerGO->enabled());

  // Resume while not paused: nothing raised, the overlay untouched.
  match().GameResumed();
  EXPECT_EQ(resumed, 0);
  EXPECT_EQ(GameController::gameStatus(), GameStatus::INGAME);
  EXPECT_FALSE(overlay->containerGO->enabled());
  // Pausing twice raises twice; the overlay stays shown.
  match().GamePaused();
  match().GamePaused();
  EXPECT_EQ(paused, 2);
  EXPECT_EQ(GameController::gameStatus(), GameStatus::PAUSED);
  EXPECT_TRUE(overlay->containerGO->enabled());
  match().GameResumed();
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(GameController::gameStatus(), GameStatus::INGAME);
  EXPECT_FALSE(overlay->containerGO->enabled());
  // Restart raises its notification and leaves the status as it is.
  match().GamePaused();
  // The match is paused first so that an unchanged status can be told from one reset to INGAME.
  match().GameRestart();
  EXPECT_EQ(restarted, 1);
  EXPECT_EQ(GameController::gameStatus(), GameStatus::PAUSED);
  // GameStart always sets INGAME and raises gameStarted.
  match().GameStart();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(GameController::gameStatus(), GameStatus::INGAME);
  // The events are static and outlive this test, while the listeners capture its local counters by
  // reference. Left registered, they would write to dead stack memory the next time a match raises
  // one of these events.
  for (auto* e : {&GameController::gamePaused, &GameController::gameResumed, &GameController::gameRestarted,
                  &GameController::gameStarted})
    e->remove(&key);
}

// The two volumes differ, so sliders wired to each other's setting would be caught. Afterwards the
// music slider is moved to 0.75, and only "music" may follow; "sfx" must still read 0.5.
TEST_F(GameControllerTest, PauseMovesTheSlidersToTheStoredVolumesWithoutChangingThem) {
  startMatch([&] {
    settings.SetFloat("music", 0.25f);
    settings.SetFloat("sfx", 0.5f);
  });
  match().GamePaused();
  EXPECT_FLOAT_EQ(match().musicSlider->value, 0.25f);
  EXPECT_FLOAT_EQ(match().soundSlider->value, 0.5f);
  // Setting the slider's value has to run its change handler, which stores the new volume at once,
  // without a resume or a save.
  match().musicSlider->setValue(0.75f);
  EXPECT_FLOAT_EQ(settings.GetFloat("music", 0), 0.75f);
  EXPECT_FLOAT_EQ(settings.GetFloat("sfx", 0), 0.5f);
}

TEST_F(GameControllerTest, RestartReloadsTheMatchAfterASecondAndHomeReachesTheMenuAfterTwo) {
  startMatch();
  // A weak handle tells the old controller from a new one: an address may be handed out again.
  engine::Weak<GameController> first = &match();
  match().GameRestart();
  EXPECT_TRUE(active(match().loadingPanel));
  // The waits bracket the delay: at 0.9 seconds the old controller must still be there, and at 1.1
  // seconds the new one must have replaced it.
  seconds(0.9);
  ASSERT_TRUE(first) << "the controller went before the reload";
  EXPECT_EQ(GameController::instance(), first.get());
  seconds(0.2);
  ASSERT_NE(GameController::instance(), nullptr);
  EXPECT_FALSE(first) << "the reload kept the old controller";
  // The weak handle still gives the old id after its object has gone, so the two controllers can
  // be compared without touching freed memory.
  EXPECT_NE(GameController::instance()->id(), first.id());
  EXPECT_EQ(world.activeSceneName(), "Game1");

  // Lets the reloaded scene run two frames before Home is called on its new controller.
  frames(2);
  match().Home();
  EXPECT_TRUE(active(match().loadingPanel));
  // The same bracketing for the two-second delay: still in the match at 1.9 seconds, in the menu
  // at 2.1.
  seconds(1.9);
  EXPECT_EQ(world.activeSceneName(), "Game1");
  seconds(0.2);
  EXPECT_EQ(world.activeSceneName(), "MainMenu");
}

// ---- preview ----------------------------------------------------------------------------------

TEST_F(GameControllerTest, PreviewPlaysTheEntranceOfTheHalfThatWasOpenAndBackReturnsToIt) {
  struct Case {
    const char* lastOpened;
    const char* preview;
    const char* back;
  };
  // "Dressup" is written while the make-up half is open.
  const Case cases[] = {{"Dressup", "PreviewScreenD", "previewToMakeup"},
                        {"Makeup", "PreviewScreenM", "previewToDressup"}};
  // One match serves both cases, so the second also shows that a closed preview can be opened
  // again.
  startMatch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastOpened);
    // Changed after the match has started, so the preview must read the setting when it opens and
    // not keep a value from the scene's start.
    settings.SetString("lastOpened", c.lastOpened);
    // Switched on again in each round; otherwise the second round would find the brush already
    // hidden by the first and prove nothing.
    References::instance->LipstickBrush->SetActive(true);
    match().ShowPreviewPanel();
    EXPECT_EQ(match().GirlAnimator->currentState(), c.preview);
    EXPECT_TRUE(active(match().PreviewPanel));
    EXPECT_FALSE(active(match().gamePlayPanel));
    EXPECT_FALSE(References::instance->LipstickBrush->activeSelf());
    match().hidePreviewPanel();
    EXPECT_EQ(match().GirlAnimator->currentState(), c.back);
    EXPECT_FALSE(active(match().PreviewPanel));
    EXPECT_TRUE(active(match().gamePlayPanel));
  }
}

TEST_F(GameControllerTest, PreviewDoesNotOpenWhileTheBuyPanelIsShown) {
  startMatch();
  seconds(0.2);  // past the click sound's least interval since the scene started
  match().BuyPanel->SetActive(true);
  const int clicks = SoundStats::count("ForwardClick");
  match().ShowPreviewPanel();
  // The click sound is counted although the panel stays shut. This shows that the call was handled
  // and then refused, not that it did nothing.
  EXPECT_EQ(SoundStats::count("ForwardClick"), clicks + 1);
  EXPECT_FALSE(active(match().PreviewPanel));
  EXPECT_TRUE(active(match().gamePlayPanel));
}

// The first call, with the buy panel hidden, must leave the counter at 0. The second, with the
// panel shown, must go through the button's onClick, so that listeners added there run too.
TEST_F(GameControllerTest, ItemClickPressesTheOpenBuyPanelsCloseButton) {
  startMatch();
  int closes = 0;
  match().BuyPanelCrossBtn->onClick.add("Test.close", {}, [&] { ++closes; });
  match().ItemsSelectionCLick();
  EXPECT_EQ(closes, 0);
  match().BuyPanel->SetActive(true);
  match().ItemsSelectionCLick();
  EXPECT_EQ(closes, 1);
}

// ---- the countdown ----------------------------------------------------------------------------

class CountdownTest : public MatchFixture, public ::testing::WithParamInterface<int> {};

// Walks the whole sequence after a submission, in seconds from that moment: the reveal at r + 1,
// the result animations and counters at r + 3, the panel at r + 6. For r = 3 these fall at 4, 6
// and 9. Each is checked shortly before and shortly after, so a change to any delay in the
// controller has to be matched here.
TEST_P(CountdownTest, CountsDownOncePerSecondThenRevealsAnimatesAndShowsTheResult) {
  const int r = GetParam();
  startMatch();
  // A list with a single entry leaves the random draw only one possible length.
  match().AIReadyTime = {r};
  match().showSubmitPanel();
  EXPECT_EQ(match().countdownLength(), r);
  EXPECT_TRUE(active(match().SubmitPanel));
  EXPECT_EQ(match().GirlAnimator->currentState(), "girlWithAI");
  engine::GameObject* opponent = match().AIAnimator->gameObject();
  for (int k = 0; k <= r; ++k) {
    // The first wait is half a second, so each reading falls in the middle of a second, away from
    // the tick. For r = 3 the readings at 0.5, 1.5, 2.5 and 3.5 seconds are 00:03, 00:02, 00:01
    // and 00:00.
    seconds(k == 0 ? 0.5 : 1.0);
    EXPECT_EQ(match().timerText->text, "00:0" + std::to_string(r - k)) << "second " << k;
    EXPECT_FALSE(opponent->activeSelf());
  }
  // The reveal, r + 1 seconds after the submission.
  seconds(0.6);
  // Now r + 1.1 seconds after the submission. The match must not have been counted yet; that
  // belongs to the next step.
  EXPECT_TRUE(opponent->activeSelf());
  EXPECT_EQ(match().SubmitPanelAnimator->currentState(), "hideTimer");
  EXPECT_EQ(profile().levels(), 0);
  // Two seconds later the result animations and the counters.
  seconds(1.8);
  EXPECT_EQ(profile().levels(), 0);
  // Moves from r + 2.9 to r + 3.3 seconds, across the moment when the match is counted.
  seconds(0.4);
  EXPECT_EQ(match().SubmitPanelAnimator->currentState(), "hideScorePanel");
  EXPECT_EQ(profile().levels(), 1);
  EXPECT_FALSE(active(match().WinPanel) || active(match().LosePanel));
  // Three seconds after that, the panel.
  seconds(2.5);
  EXPECT_FALSE(active(match().WinPanel) || active(match().LosePanel));
  seconds(0.4);
  // Either panel will do, because this test sets no scores and is only about timing; the outcome
  // is covered by ResultTest.
  EXPECT_TRUE(active(match().WinPanel) || active(match().LosePanel));
}

// These are the lengths that the authored AIReadyTime list offers, as the next test confirms.
INSTANTIATE_TEST_SUITE_P(Lengths, CountdownTest, ::testing::Values(3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "_seconds";
                         });

// The first half samples sixty seeds to show that indices 0 to 2 reach each length and no other
// value. The second half shows that the controller draws its length from the same seeded source.
TEST_F(GameControllerTest, CountdownLengthIsDrawnFromThreeToFiveByTheSeededSource) {
  std::set<int> seen;
  startMatch();
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    engine::Random::seed(seed);
    const int i = engine::Random::Range(0, 3);
    seen.insert(match().AIReadyTime[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
  engine::Random::seed(7);
  const int expected = match().AIReadyTime[static_cast<size_t>(engine::Random::Range(0, 3))];
  // Seeded with 7 again so that showSubmitPanel repeats the draw just predicted. This holds only
  // while the countdown length is the first number it takes from the source; another draw placed
  // before it would shift the result.
  engine::Random::seed(7);
  match().showSubmitPanel();
  EXPECT_EQ(match().countdownLength(), expected);
}

// ---- the result -------------------------------------------------------------------------------

struct ResultCase {
  // The player's points against the opponent's. The player wins with at least as many, so 47 to 47
  // is won and 46 to 47 is lost.
  int girl;
  int ai;
  bool won;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.girl << " against " << c.ai << (c.won ? ", won" : ", lost"); }

class ResultTest : public MatchFixture, public ::testing::WithParamInterface<ResultCase> {};

// Fixes both scores, plays the match to its end and checks that everything depending on the
// outcome agrees: payout, counters, panels with their backgrounds, animations, analytics and the
// unlock of the next level.
TEST_P(ResultTest, PaysCountsAndShowsThePanelOfTheOutcome) {
  const ResultCase& c = GetParam();
  startMatch([&] { settings.SetInt("coins", 300); });
  wear("DressPoints", c.girl);
  // Overwrites whatever the opponent scored for its own outfit, and has to come before the
  // submission that compares the two.
  AIController::instance->AIScore = c.ai;
  // Drops the events of the match's start, so the counts below cover only what the result sends.
  analytics.clear();
  submitAndFinish(3);
  EXPECT_EQ(match().GirlScore, c.girl);
  EXPECT_EQ(match().AIScore, c.ai);
  // From 300 coins a win leads to 400 and a loss to 325, so losing pays as well.
  EXPECT_EQ(profile().coins(), 300 + (c.won ? 100 : 25));
  EXPECT_EQ(profile().wins(), c.won ? 1 : 0);
  EXPECT_EQ(profile().failed(), c.won ? 0 : 1);
  EXPECT_EQ(profile().levels(), 1);
  EXPECT_EQ(active(match().WinPanel), c.won);
  EXPECT_EQ(active(match().WinPanelBG), c.won);
  EXPECT_EQ(active(match().LosePanel), !c.won);
  EXPECT_EQ(active(match().LosePanelBG), !c.won);
  // The panel shows the new balance, not the payout: "400" after a win, not "100".
  EXPECT_EQ((c.won ? match().wincoinsText : match().losecoinsText)->text, std::to_string(profile().coins()));
  EXPECT_EQ(match().GirlAnimator->currentState(), c.won ? "GirlWin" : "GirlLose");
  EXPECT_EQ(match().AIAnimator->currentState(), c.won ? "AILose" : "AIWin");
  EXPECT_EQ(analytics.count(c.won ? "level_complete" : "level_fail", "v13_Beach"), 1);
  // The payout must already be in the stored settings, not just in the profile object.
  EXPECT_EQ(settings.GetInt("coins", 0), profile().coins());
  // A win, and only a win, opens the numbered level after this one.
  EXPECT_EQ(settings.HasKey(LevelUnlocks::keyForWin(match().currentLevel())), c.won);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ResultTest,
                         ::testing::Values(ResultCase{0, 47, false},    // nothing worn loses to any plan
                                           ResultCase{46, 47, false},   // one point short
                                           ResultCase{47, 47, true},    // a tie goes to the player
                                           ResultCase{215, 205, true},  // ahead
                                           ResultCase{0, 0, true}),
                         [](const ::testing::TestParamInfo<ResultCase>& info) {
                           const ResultCase& c = info.param;
                           return std::string(c.won ? "won_" : "lost_") + std::to_string(c.girl) + "_to_" +
                                  std::to_string(c.ai);
                         });

// Submits again at two moments, during the countdown and after the result has been shown. Neither
// may start a second payout.
TEST_F(GameControllerTest, ASecondSubmissionDoesNotPayTheMatchAgain) {
  startMatch();
  match().AIReadyTime = {3};
  match().showSubmitPanel();
  match().showSubmitPanel();
  // Long enough for the whole sequence: with a length of 3 the panel appears nine seconds after
  // the submission.
  seconds(10);
  match().showSubmitPanel();
  seconds(10);
  EXPECT_EQ(profile().levels(), 1);
}

// ---- the milestones ---------------------------------------------------------------------------

struct MilestoneCase {
  // Matches finished before this one. The match under test adds one, so 9 stands for a tenth
  // match, which is the one that reaches the milestone.
  int levelsBefore;
  bool won;
  const char* caption;
  const char* action;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const MilestoneCase& c, std::ostream* os) { *os << c.levelsBefore << " matches before, " << (c.won ? "won" : "lost") << ", " << c.action; }

class MilestoneTest : public MatchFixture, public ::testing::WithParamInterface<MilestoneCase> {};

// Checks that the result adds its action behind those already on the button, instead of replacing
// them, and that one press then runs both.
TEST_P(MilestoneTest, ThePanelsButtonKeepsItsActionsAndGainsTheMilestonesOrHome) {
  const MilestoneCase& c = GetParam();
  startMatch([&] { settings.SetInt("levelsCompleted", c.levelsBefore); });
  engine::Button* button = (c.won ? match().homeBtnWinPanel : match().homeBtnLosePanel).get();
  int authored = 0;
  // Added before the match ends, to stand for an action set up in the scene. It must still be
  // first in the list afterwards.
  button->onClick.add("Authored.tap", {}, [&] { ++authored; });
  // With the opponent fixed at 47, 50 points win and 0 lose.
  wear("DressPoints", c.won ? 50 : 0);
  AIController::instance->AIScore = 47;
  submitAndFinish(3);
  EXPECT_EQ(profile().levels(), c.levelsBefore + 1);
  EXPECT_EQ((c.won ? match().homeBtnWinText : match().homeBtnLoseText)->text, c.caption);
  ASSERT_EQ(button->onClick.size(), 2u);
  EXPECT_EQ(button->onClick.actions[0].name(), "Authored.tap");
  EXPECT_EQ(button->onClick.actions[1].name(), c.action);
  button->Press();
  EXPECT_EQ(authored, 1);
  // Only the reward rows go on from here; for the Home rows the action's name and the press have
  // been checked already.
  if (std::string(c.action).find("Reward") != std::string::npos) {
    LevelesRewards* rewards = LevelesRewards::instance.get();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(active(rewards->RewardsPanel));
    const std::vector<std::string>& pictures =
        c.levelsBefore == 9 ? rewards->level10 : c.levelsBefore == 19 ? rewards->level20 : rewards->level30;
    EXPECT_EQ(rewards->levelsReward[0]->sprite, pictures[0]);
    // Its close button leads to the main menu a second later.
    rewards->hideRewardsPanel();
    // Just past the one-second delay before the menu loads.
    seconds(1.1);
    EXPECT_EQ(world.activeSceneName(), "MainMenu");
  }
}

// Rows with 9, 19 and 29 matches before reach a milestone whether won or lost. The row with 10
// shows that the reward is given on the tenth match only and not from then on.
INSTANTIATE_TEST_SUITE_P(
    Milestones, MilestoneTest,
    ::testing::Values(MilestoneCase{9, false, "Next", "LevelesRewards.level10Reward"},  // a loss counts too
                      MilestoneCase{9, true, "Next", "LevelesRewards.level10Reward"},
                      MilestoneCase{19, true, "Next", "LevelesRewards.level20Reward"},
                      MilestoneCase{29, false, "Next", "LevelesRewards.level30Reward"},
                      MilestoneCase{10, true, "Home", "GameController.Home"},
                      MilestoneCase{0, false, "Home", "GameController.Home"}),
    [](const ::testing::TestParamInfo<MilestoneCase>& info) {
      const MilestoneCase& c = info.param;
      return "after_" + std::to_string(c.levelsBefore) + (c.won ? "_won_" : "_lost_") + c.caption;
    });

// ---- categories bought once -------------------------------------------------------------------

TEST_F(GameControllerTest, CategoryTabOffersThePurchaseOnlyWithEnoughCoins) {
  // One coin short of the price of 1000, so the boundary is tested from both sides: 999 is refused
  // and, after AddCoins(1), exactly 1000 is enough.
  startMatch([&] { settings.SetInt("coins", 999); });
  match().ShowBuyNosePinsIfLocked();
  EXPECT_TRUE(active(match().NotEnoughCoinsPanel));
  EXPECT_FALSE(active(match().purchaseCategoryPanel));
  match().closeNotEnoughCoinsPanel();
  profile().AddCoins(1);
  match().ShowBuyNosePinsIfLocked();
  EXPECT_TRUE(active(match().purchaseCategoryPanel));
  EXPECT_EQ(match().purchaseCoinsText->text, "1000");
  // Opening the panel stores which category it is for; UnlockCategory later reads this setting to
  // know what to buy.
  EXPECT_EQ(settings.GetString("lastSelectedCategory", ""), "nosepin");
}

TEST_F(GameControllerTest, BuyingACategoryChargesOnceOpensItEverywhereAndHidesItsBadge) {
  startMatch([&] { settings.SetInt("coins", 2000); });
  auto* badge = engine::GameObject::Create("blushLock");
  // A badge made by the test takes the place of the scene's own, so its hiding can be checked
  // directly.
  match().blushLock = badge;
  // The eyebrow panel opened and closed first: the later blush panel buys blush.
  match().ShowBuyEyebrowsPanelIfLocked();
  match().closePurchaseCategoryPanel();
  match().ShowBuyBlushPanelIfLocked();
  // Buys the category remembered last. Blush costs 800 here, which takes 2000 coins to 1200; the
  // eyebrow panel closed before must leave no trace.
  match().UnlockCategory();
  EXPECT_EQ(profile().coins(), 1200);
  EXPECT_TRUE(settings.HasKey("BlushCategoryUnlocked"));
  EXPECT_FALSE(settings.HasKey("EyebrowsCategoryUnlocked"));
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_FALSE(active(match().purchaseCategoryPanel));
  // The lock is a flag in each level's record, so the purchase has to clear it in all of them, not
  // just in the level being played.
  for (const LevelsSO& level : *References::instance->levels) EXPECT_FALSE(level.categoriesToLock.blushCategoryLocked);
  EXPECT_EQ(match().coinsText->text, "1200");
  // Open now: the tab neither charges nor opens a panel.
  match().ShowBuyBlushPanelIfLocked();
  EXPECT_FALSE(active(match().purchaseCategoryPanel));
  EXPECT_EQ(profile().coins(), 1200);
}

TEST_F(GameControllerTest, AllUnlockedOpensTheCategoryWithoutChargingEvenWithoutCoins) {
  startMatch([&] { settings.SetInt("coins", 0); });
  // Set after the match has started, so the flag must be read at the moment the tab is tapped.
  CheckIfTestBuild::instance()->testBuild = true;
  match().ShowBuyEyebrowsPanelIfLocked();
  // The second tap meets a category that is already open and must be just as quiet: no charge and
  // no panel.
  match().ShowBuyEyebrowsPanelIfLocked();
  EXPECT_TRUE(settings.HasKey("EyebrowsCategoryUnlocked"));
  EXPECT_EQ(profile().coins(), 0);
  EXPECT_FALSE(active(match().NotEnoughCoinsPanel));
  EXPECT_FALSE(active(match().purchaseCategoryPanel));
}

TEST_F(GameControllerTest, AnUnknownRememberedCategoryBuysNothing) {
  // Plenty of coins, so a refusal cannot be put down to the balance.
  startMatch([&] { settings.SetInt("coins", 5000); });
  settings.SetString("lastSelectedCategory", "lipstick");
  match().UnlockCategory();
  EXPECT_EQ(profile().coins(), 5000);
  for (const char* key : {"NosepinsCategoryUnlocked", "EyebrowsCategoryUnlocked", "BlushCategoryUnlocked"})
    EXPECT_FALSE(settings.HasKey(key)) << key;
}

// ---- a level the loader refused ---------------------------------------------------------------

TEST_F(GameControllerTest, AMatchAskedToStartOnARefusedLevelPlaysLevelZero) {
  LevelLibrary& library = LevelLibrary::get();
  // The library is shared by the whole test program, so its levels are copied here and put back at
  // the end.
  std::vector<LevelsSO> saved = library.levels();
  std::vector<LevelsSO> levels = saved;
  // The second argument marks index 2 as refused while its record stays in the list.
  library.assign(levels, {2});
  // Has to exist before the match starts, because the messages checked below are logged during the
  // start.
  LogCapture log;
  startMatch([&] { settings.SetInt("selectedLevel", 2); });
  EXPECT_EQ(AIController::instance->level(), 0);
  EXPECT_EQ(match().currentLevel(), 0);
  // The wardrobe opens level 0's own record, the one the opponent dresses from.
  InGameplayUIManager* wardrobe = InGameplayUIManager::instance.get();
  ASSERT_NE(wardrobe, nullptr);
  EXPECT_EQ(wardrobe->lvlNum, 0);
  // Compares addresses, not contents: the wardrobe and the opponent must use the same record,
  // since an equal copy would miss later changes such as a cleared category lock.
  EXPECT_EQ(wardrobe->currentLevel(), &library.levels()[0]);
  EXPECT_EQ(wardrobe->currentLevel(), References::instance->level(0));
  EXPECT_GE(log.countContaining("level 2"), 1);
  EXPECT_GE(log.countContaining("starts on level 0"), 1);
  // The refused level kept its slot: level 3 is still level 3.
  EXPECT_EQ(library.levels()[3].objectiveText, saved[3].objectiveText);
  // Restores the levels, this time with none refused, for the tests that run after this one.
  library.assign(saved);
}

}  // namespace
