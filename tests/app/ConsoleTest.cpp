#include <gtest/gtest.h>

#include <fstream>

#include "ConsoleFixture.h"
#include "ads/AdUnits.h"
#include "hosting/Build.h"
#include "hosting/ConsoleExtensions.h"
#include "engine/Inspector.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "platform/AnalyticsService.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/SystemDevice.h"

namespace app_test {

// The numbers must agree with Mood's declaration order. The names are what scripts write and read,
// so "Cross" is accepted as an argument and "Sulky" is refused.
ENGINE_ENUM(Mood, {{0, "Calm"}, {1, "Happy"}, {2, "Cross"}});

// Scripts and button actions reach the probe through these strings, so a renamed entry breaks
// lines such as "call ConsoleProbe.bump". The references come in three kinds, a raw pointer, a
// weak handle and a list, so that reading each kind is covered.
ENGINE_INSPECT(ConsoleProbe) {
  cls.field("count", &ConsoleProbe::count)
      .field("lastMark", &ConsoleProbe::lastMark)
      .field("blockedPresses", &ConsoleProbe::blockedPresses)
      .field("volume", &ConsoleProbe::volume)
      .field("name", &ConsoleProbe::name)
      .field("mood", &ConsoleProbe::mood)
      .field("label", &ConsoleProbe::label)
      .field("panel", &ConsoleProbe::panel)
      .field("items", &ConsoleProbe::items)
      .field("nameField", &ConsoleProbe::nameField)
      .op("bump", &ConsoleProbe::bump)
      .op("mark", &ConsoleProbe::mark)
      .op("blocked", &ConsoleProbe::blocked)
      .op("hidden", &ConsoleProbe::hidden)
      .op("setVolume", &ConsoleProbe::setVolume)
      .op("named", &ConsoleProbe::named)
      .op("setMood", &ConsoleProbe::setMood);
}

namespace {

using engine::GameObject;
using engine::Vec2;

// Positions are offsets from the parent's centre. The canvas centre lies at 540, 960, so a box at
// -300, -600 is centred on 240, 360, the point the tap tests use.
GameObject* box(const char* name, GameObject* parent, Vec2 position, Vec2 size) {
  auto* g = GameObject::Create(name, parent);
  g->transform().setRect({0.5f, 0.5f}, position, size);
  return g;
}

// The Image gives the button an area that taps can hit. The action and its arguments are what the
// press command compares with its own words.
engine::Button* button(const char* name, GameObject* parent, Vec2 position, const char* action,
                       std::vector<engine::Value> args) {
  auto* g = box(name, parent, position, {300, 120});
  g->AddComponent<engine::Image>();
  auto* b = g->AddComponent<engine::Button>();
  b->onClick.add(action, std::move(args));
  return b;
}

// The layout is part of the tests: positions, overlaps and creation order each decide the result
// of some press or tap below. Move or reorder the controls only together with those expectations.
void buildProbe(engine::Scene&) {
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->transform().stretch();
  canvasObject->AddComponent<engine::Canvas>();
  auto* probe = canvasObject->AddComponent<ConsoleProbe>();

  auto* label = box("Label", canvasObject, {0, -800}, {800, 100})->AddComponent<engine::Text>();
  label->text = "Hello big world";
  probe->label = label;

  // Two buttons share an operation and differ in the argument, so press has to compare arguments
  // to find the right one. At 300 wide and 600 apart they do not overlap.
  button("BumpOne", canvasObject, {-300, -600}, "ConsoleProbe.bump", {1});
  button("BumpTen", canvasObject, {300, -600}, "ConsoleProbe.bump", {10});
  // Two controls with the same action over one another: the later one is drawn on top.
  button("MarkLow", canvasObject, {0, -400}, "ConsoleProbe.mark", {1});
  button("MarkHigh", canvasObject, {0, -400}, "ConsoleProbe.mark", {2});

  // Zero alpha on the group hides its button while the objects stay active. Scripts therefore read
  // the panel as active but not visible, and press must refuse the button inside.
  auto* hiddenGroup = GameObject::Create("HiddenGroup", canvasObject);
  hiddenGroup->transform().stretch();
  hiddenGroup->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
  button("Hidden", hiddenGroup, {0, -200}, "ConsoleProbe.hidden", {});
  probe->panel = hiddenGroup;

  // An offset of 1400 from a centre at 960 gives 2360, below the bottom edge of the 1920 high
  // canvas.
  button("OffScreen", canvasObject, {0, 1400}, "ConsoleProbe.mark", {3});

  // The plain image created next measures 400 by 200 and covers this 300 by 120 button completely,
  // so a tap here reaches the image.
  button("Blocked", canvasObject, {0, 0}, "ConsoleProbe.blocked", {});
  box("Blocker", canvasObject, {0, 0}, {400, 200})->AddComponent<engine::Image>();

  auto* sliderObject = box("Volume", canvasObject, {0, 300}, {600, 60});
  sliderObject->AddComponent<engine::Image>();
  // No argument is bound here: the slider's new value is what setVolume receives.
  sliderObject->AddComponent<engine::Slider>()->onValueChanged.add("ConsoleProbe.setVolume");

  auto* fieldObject = box("Name", canvasObject, {0, 500}, {600, 100});
  fieldObject->AddComponent<engine::Image>();
  auto* fieldText = box("Text", fieldObject, {0, 0}, {600, 100})->AddComponent<engine::Text>();
  auto* field = fieldObject->AddComponent<engine::InputField>();
  field->textComponent = fieldText;
  // The name changes when an edit ends, so a changed name proves that the type command finished
  // the edit and did more than fill in the text.
  field->onEndEdit.add("ConsoleProbe.named");
  probe->nameField = field;

  // The items share one name because the tests read just their count.
  for (int i = 0; i < 3; ++i) probe->items.push_back(GameObject::Create("Item", canvasObject));
}

void buildSecond(engine::Scene&) { GameObject::Create("SecondRoot"); }

// The list holds the paths a scene can also be loaded by, and the last number is its build
// position. The scene command is tested with all three forms.
void registerScenes(engine::World& w) {
  w.registerScene("Probe", buildProbe, {"Tests/Scene/Probe"}, 0);
  w.registerScene("Second", buildSecond, {"Tests/Scene/Second"}, 1);
}

// Registration runs during static initialisation, before any test boots the build. The comma
// expression exists only to give the call a value that can initialise a variable.
[[maybe_unused]] const bool registered = (app::registerBuild(kTestBuild, registerScenes, "Probe"), true);

TEST_F(ConsoleFixture, BootStartsTheBuildsFirstSceneAndAnUnknownBuildFallsBackToEmpty) {
  EXPECT_TRUE(run("boot\nexpect scene == Probe")) << out.str();
  EXPECT_TRUE(host->running());

  host->quit();
  // The copied configuration keeps the data folder, the seed and the clock, so the unknown build
  // name is the one difference from the first host.
  app::HostConfig config = host->config();
  config.build = "no-such-build";
  app::GameHost other(config, *backend);
  app::Console c(other, out, dir.str());
  EXPECT_TRUE(c.run("expect scene == Empty\nframes 3\nexpect scene == Empty")) << out.str();
}

// Stored values, device settings, the seed and advert fills can be set, and in part read back,
// without starting the game. The frames line is the first that needs a running world, so it boots
// the host with those settings in force.
TEST_F(ConsoleFixture, ConfiguringLinesRunBeforeBootAndTheFirstGameLineBoots) {
  EXPECT_TRUE(run("set pref.int coins 40\nset pref.float speed 0.1\nset pref.string who \"Ann Lee\"\n"
                  "device memory 900\ndevice online false\nseed 9\nads fill banner high false\n"
                  "expect pref.int:coins == 40\nexpect pref.float:speed == 0.1\nexpect pref.string:who == Ann Lee\n"
                  "unset pref coins\nexpect pref.has:coins == false\nexpect pref.has:who == true\n"
                  "expect ads.loads:banner:high == 0\nexpect ads.showing == none"))
      << out.str();
  EXPECT_FALSE(host->running());
  EXPECT_TRUE(run("frames 1")) << out.str();
  ASSERT_TRUE(host->running());
  EXPECT_EQ(host->device()->memoryMB(), 900);
  EXPECT_FALSE(host->device()->isOnline());
  // What the script wrote before boot reached the file the game opened.
  EXPECT_EQ(platform::services().settings->GetString("who"), "Ann Lee");
}

// A press finds its control by action and arguments but then taps the screen at that place. "mark"
// without an argument takes the top button and gives 2. "mark 1" names the lower button, yet the
// tap lands on the upper one, so the value stays 2. The covered "blocked" button likewise passes
// as a press without being clicked.
TEST_F(ConsoleFixture, PressTapsTheTopmostVisibleControlThroughTheInputPath) {
  EXPECT_TRUE(run("press ConsoleProbe.bump 1\nexpect ConsoleProbe.count == 1\n"
                  "press ConsoleProbe.bump 10\nexpect ConsoleProbe.count == 11\n"
                  "press ConsoleProbe.mark\nexpect ConsoleProbe.lastMark == 2\n"
                  "press ConsoleProbe.mark 1\nexpect ConsoleProbe.lastMark == 2\n"  // covered by MarkHigh
                  "press ConsoleProbe.blocked\nexpect ConsoleProbe.blockedPresses == 0"))
      << out.str();
  // In turn: an invisible control, an argument no button has, a control off screen, an unknown
  // operation and a word without a class.
  for (const char* line : {"press ConsoleProbe.hidden", "press ConsoleProbe.bump 5", "press ConsoleProbe.mark 3",
                           "press ConsoleProbe.nothing", "press justaname"}) {
    std::string printed = runOne(line);
    EXPECT_NE(printed.find("line 1: press: "), std::string::npos) << line << " printed " << printed;
  }
  EXPECT_NE(runOne("press ConsoleProbe.hidden").find("no visible control on screen clicks ConsoleProbe.hidden"),
            std::string::npos);
  // The count goes from 11 to 12, which also shows that none of the refused presses above clicked
  // a bump button.
  EXPECT_TRUE(run("tap 240 360\nexpect ConsoleProbe.count == 12")) << out.str();  // BumpOne's centre
}

TEST_F(ConsoleFixture, ClassSubjectsReadFieldsReferencesAndLists) {
  // A reference compared directly reads as its object's name, and an enumeration as its value's
  // name. The volume is a float, and 0.7 stored as a float differs from the double 0.7, so the
  // comparison has to allow for that.
  EXPECT_TRUE(run("boot\n"
                  "expect ConsoleProbe.label.text == Hello big world\n"
                  "expect ConsoleProbe.label.text contains big\n"
                  "expect ConsoleProbe.label.visible == true\n"
                  "expect ConsoleProbe.label.enabled == true\n"
                  "expect ConsoleProbe.label == Label\n"
                  "expect ConsoleProbe.panel.active == true\n"
                  "expect ConsoleProbe.panel.visible == false\n"
                  "expect ConsoleProbe.panel.alpha == 0\n"
                  "expect ConsoleProbe.items.count == 3\n"
                  "expect ConsoleProbe.label.fontSize == 48\n"
                  "expect ConsoleProbe.nameField.characterLimit == 0\n"
                  "expect ConsoleProbe.visible == true\n"
                  "expect ConsoleProbe.mood == Calm\n"
                  "call ConsoleProbe.setMood Cross\n"
                  "expect ConsoleProbe.mood == Cross\n"
                  "call ConsoleProbe.named \"Zoe Q\"\n"
                  "expect ConsoleProbe.name == Zoe Q\n"
                  "slide ConsoleProbe.setVolume 0.7\n"
                  "expect ConsoleProbe.volume == 0.7\n"))
      << out.str();

  struct Case {
    const char* line;
    const char* message;
  };
  // Each message has to point at the part that is wrong: the subject, field, suffix, comparison,
  // argument or kind of component. The rows run against the scene booted above.
  const Case errors[] = {
      {"expect item.dress.0.interactable == true", "no wardrobe in the running scene"},
      {"expect sound.count == 1", "expected sound.count:NAME"},
      {"expect ConsoleProbe.nope == 1", "ConsoleProbe has no field or property 'nope'"},
      {"expect ConsoleProbe.count.text == 1", "is not a reference"},
      {"expect ConsoleProbe.label.value == 1", "is not a slider"},
      {"expect ConsoleProbe.panel.enabled == true", ".enabled reads a component"},
      {"expect ConsoleProbe.label.wobble == 1", "unknown suffix '.wobble'"},
      {"expect ConsoleProbe.count =~ 1", "unknown comparison '=~'"},
      {"expect ConsoleProbe.count ==", "expected expect SUBJECT OP VALUE"},
      {"call ConsoleProbe.setMood Sulky", "'Sulky' is not a value of Mood"},
      {"call ConsoleProbe.bump one", "expected an integer"},
      {"call ConsoleProbe.fly", "ConsoleProbe has no operation 'fly'"},
      {"slide ConsoleProbe.nothing 1", "no active slider"},
      {"type ConsoleProbe.label Ann", "ConsoleProbe.label does not hold an input field"},
      {"type ConsoleProbe.count Ann", "ConsoleProbe has no reference field 'count'"},
  };
  for (const Case& c : errors) {
    std::string printed = runOne(c.line);
    EXPECT_NE(printed.find(c.message), std::string::npos) << c.line << " printed: " << printed;
  }
}

// Unquoted text keeps its inner spaces but loses the spaces before the # and the remark after it.
// Quotes are needed to keep spaces at either end, as in the padded name.
TEST_F(ConsoleFixture, TypeEntersTextAsAPlayerAndEndsTheEdit) {
  EXPECT_TRUE(run("type ConsoleProbe.nameField Mia   Rose  # the rest of the line\n"
                  "expect ConsoleProbe.name == Mia   Rose\n"
                  "expect ConsoleProbe.nameField.text == Mia   Rose\n"
                  "type ConsoleProbe.nameField \"  padded \"\n"
                  "expect ConsoleProbe.name == \"  padded \""))
      << out.str();
}

TEST_F(ConsoleFixture, FailingLinesPrintTheirNumberAndRunOn) {
  EXPECT_FALSE(run("boot\n"
                   "frobnicate now\n"
                   "expect ConsoleProbe.count == 5\n"
                   "frames\n"
                   "frames x\n"
                   "wait soon\n"
                   "set pref.int k 1.5\n"
                   "type A.b \"open\n"
                   "expect ConsoleProbe.count == 0   # still ran"));
  const std::string text = out.str();
  EXPECT_NE(text.find("line 2: frobnicate: unknown command"), std::string::npos) << text;
  EXPECT_NE(text.find("line 3: expect ConsoleProbe.count: expected == 5, got 0"), std::string::npos) << text;
  EXPECT_NE(text.find("line 4: frames: expected frames N"), std::string::npos) << text;
  EXPECT_NE(text.find("line 5: frames: expected a number of frames, got 'x'"), std::string::npos) << text;
  EXPECT_NE(text.find("line 6: wait: expected a number of seconds, got 'soon'"), std::string::npos) << text;
  EXPECT_NE(text.find("line 7: set: expected a 32-bit integer, got '1.5'"), std::string::npos) << text;
  EXPECT_NE(text.find("line 8: unterminated quote"), std::string::npos) << text;
  EXPECT_EQ(text.find("line 9"), std::string::npos) << text;
  EXPECT_EQ(console->passed(), 2);
  EXPECT_EQ(console->failed(), 7);
}

// Going back to the first scene builds it anew, which is why the probe's count is expected to be 0
// again.
TEST_F(ConsoleFixture, ScenesLoadByNamePathAndBuildPosition) {
  EXPECT_TRUE(run("scene Second\nexpect scene == Second\n"
                  "scene Tests/Scene/Probe\nexpect scene == Probe\nexpect ConsoleProbe.count == 0\n"
                  "scene 1\nexpect scene == Second\nscene 0\nexpect scene == Probe"))
      << out.str();
  // The scene has started: its components ran their first frame.
  EXPECT_TRUE(ConsoleProbe::instance->started());
  // Just positions 0 and 1 are registered, so 7 has to be refused.
  EXPECT_NE(runOne("scene Nowhere").find("no scene named 'Nowhere'"), std::string::npos);
  EXPECT_NE(runOne("scene 7").find("no scene at build position 7"), std::string::npos);
}

TEST_F(ConsoleFixture, WaitRunsSixtyFramesASecondAndTheClockRunsWithThem) {
  EXPECT_TRUE(run("boot\nclock 2027-03-04T05:06:07")) << out.str();
  const uint64_t before = host->world()->frameCount();
  EXPECT_TRUE(run("wait 2.5")) << out.str();
  // 2.5 seconds at 60 frames a second make 150 frames.
  EXPECT_EQ(host->world()->frameCount() - before, 150u);
  // The clock stands at 9.5 seconds past the minute here, and printing drops the fraction.
  EXPECT_EQ(host->device()->now().toString(), "2027-03-04 05:06:09");
  // Half speed must not change how long a wait lasts for the clock: one more second takes it from
  // 9.5 to 10.5, printed as 10.
  host->world()->setTimeScale(0.5f);
  EXPECT_TRUE(run("expect timescale == 0.5\nwait 1\nexpect timescale == 0.5")) << out.str();
  EXPECT_EQ(host->device()->now().toString(), "2027-03-04 05:06:10");  // unscaled time drives it
}

TEST_F(ConsoleFixture, RestartAndQuitKeepTheStoreAndMoveTheClock) {
  EXPECT_TRUE(run("boot\nclock 2026-01-01T08:00:00")) << out.str();
  // The value is set through the running game's own settings, with no explicit save, so the
  // restart itself has to get it to the file.
  platform::services().settings->SetInt("score", 12);
  EXPECT_TRUE(run("restart 3600\nexpect pref.int:score == 12")) << out.str();
  ASSERT_TRUE(host->running());
  // The argument of restart is the time that passes while the game is closed: 08:00 plus 3600
  // seconds is 09:00.
  EXPECT_EQ(host->device()->now().toString(), "2026-01-01 09:00:00");
  // A fresh store that has committed nothing yet holds the value: it came back from the file.
  EXPECT_EQ(platform::services().settings->transactionsCommitted(), 0);
  EXPECT_EQ(platform::services().settings->GetInt("score"), 12);

  // After quit the stored values can still be read and changed from the script, and the next boot
  // has to see the change to 13.
  EXPECT_TRUE(run("quit\nexpect pref.int:score == 12\nset pref.int score 13")) << out.str();
  EXPECT_FALSE(host->running());
  // Before the first boot a frames line starts the game, but after a quit it is an error; an
  // explicit boot is needed. The message names the line of the quit.
  std::string printed = runOne("frames 1");
  EXPECT_NE(printed.find("the game is not running (it quit on line 1)"), std::string::npos) << printed;
  EXPECT_NE(runOne("quit").find("the game is not running"), std::string::npos);
  EXPECT_TRUE(run("boot\nexpect pref.int:score == 13\nexpect scene == Probe")) << out.str();
  EXPECT_EQ(host->device()->now().toString(), "2026-01-01 09:00:00");
}

// The limit is 365 days: 365 x 24 x 3600 = 31536000 seconds, and 60 times that is 1892160000
// frames. 2000000000 still reads as a number and breaks the limit, while 99999999999 is already
// refused as a number, hence the different message.
TEST_F(ConsoleFixture, TimeArgumentsBeyondAYearAreAnErrorOnTheirLine) {
  EXPECT_TRUE(run("boot\nclock 2026-01-01T08:00:00")) << out.str();
  const uint64_t frames = host->world()->frameCount();
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"wait 1e12", "at most 31536000 seconds (a year of virtual time), got 1e12"},
      {"wait 31536000.5", "at most 31536000 seconds"},
      {"frames 2000000000", "at most 1892160000 frames (a year of virtual time), got 2000000000"},
      {"frames 99999999999", "expected a number of frames, got '99999999999'"},
      {"restart 1e300", "at most 31536000 seconds (a year of virtual time), got 1e300"},
      {"clock 9999-01-01T00:00:00", "the clock goes up to the year 9998, got '9999-01-01T00:00:00'"},
  };
  for (const auto& c : cases) {
    const std::string printed = runOne(c.line);
    EXPECT_NE(printed.find(c.message), std::string::npos) << c.line << " printed: " << printed;
  }
  // Nothing ran and nothing moved: the refused lines left the game and its clock as they were.
  EXPECT_TRUE(host->running());
  // The frame count saved before the loop shows that refused lines ran no frames at all.
  EXPECT_EQ(host->world()->frameCount(), frames);
  EXPECT_EQ(host->device()->now().toString(), "2026-01-01 08:00:00");
  // The latest clock year is 9998, so a jump of at most a year still ends in a four-digit year.
  // Here one hour carries it into 9999.
  EXPECT_TRUE(run("clock 9998-12-31T23:00:00\nrestart 3600")) << out.str();
  EXPECT_EQ(host->device()->now().toString(), "9999-01-01 00:00:00");
}

TEST_F(ConsoleFixture, CallArgumentsOutsideTheParameterRangeAreRefusedNotWrapped) {
  // The largest int must be accepted as it stands; the rows below start one past either end of the
  // range.
  EXPECT_TRUE(run("boot\ncall ConsoleProbe.bump 2147483647\nexpect ConsoleProbe.count == 2147483647")) << out.str();
  // Back to zero, so that the check at the end shows whether a refused call still reached bump.
  ConsoleProbe::instance->count = 0;
  for (const char* line : {"call ConsoleProbe.bump 2147483648", "call ConsoleProbe.bump -2147483649",
                           "call ConsoleProbe.bump 1e20"}) {
    const std::string printed = runOne(line);
    EXPECT_NE(printed.find("is out of range (-2147483648 to 2147483647)"), std::string::npos) << line << ": " << printed;
  }
  EXPECT_NE(runOne("call ConsoleProbe.bump 1.5").find("expected an integer"), std::string::npos);
  // 4294967297 is 2 to the power 32 plus 1. Cut to 32 bits it would become 1, which is Happy, so
  // the mood must still be Calm at the end.
  EXPECT_NE(runOne("call ConsoleProbe.setMood 4294967297").find("is not a value of"), std::string::npos);
  EXPECT_TRUE(run("call ConsoleProbe.setVolume 0.25\nexpect ConsoleProbe.volume == 0.25")) << out.str();
  EXPECT_EQ(ConsoleProbe::instance->count, 0);
  EXPECT_EQ(ConsoleProbe::instance->mood, Mood::Calm);
}

TEST_F(ConsoleFixture, SeedRestartsTheRandomSequence) {
  engine::Random::seed(5);
  const int first = engine::Random::Range(0, 1000000);
  // The seed line comes after boot so that no random number drawn during the start can shift the
  // sequence before the comparison.
  EXPECT_TRUE(run("boot\nseed 5")) << out.str();
  EXPECT_EQ(engine::Random::Range(0, 1000000), first);
  EXPECT_NE(runOne("seed -1").find("expected a non-negative integer"), std::string::npos);
}

// Follows a banner and a rewarded advert through load, failure, display and reward. Loads finish
// some time after the request, so the script waits 0.6 seconds before it looks at a result.
TEST_F(ConsoleFixture, AdvertsFollowTheScriptedFillAndCountLoadsOverRestarts) {
  auto ids = velmora::loadGameAdIds();
  ASSERT_TRUE(ids);
  EXPECT_TRUE(run("boot")) << out.str();
  auto banner = platform::services().ads->createBanner(ids->BannerIdHigh, platform::AdPosition::Bottom);
  banner->load({});
  EXPECT_TRUE(run("wait 0.6\nexpect ads.showing == banner\nexpect ads.banner == high\n"
                  "expect ads.loads:banner:high == 1\nexpect ads.loads:banner:low == 0"))
      << out.str();
  banner->destroy();
  banner.reset();

  // The fill is switched off before the restart and the load fails after it, so the setting has to
  // survive a restart.
  EXPECT_TRUE(run("ads fill rewarded high false\nrestart")) << out.str();
  bool failed = false, earned = false, closed = false;
  auto rewarded = platform::services().ads->createRewarded(ids->RewardedVideoIdHigh);
  rewarded->onFailedToLoad = [&](const std::string&) { failed = true; };
  rewarded->onEarnedReward = [&] { earned = true; };
  rewarded->onClosed = [&] { closed = true; };
  rewarded->load({});
  // The banner's earlier load is still counted after the restart, and the rewarded load counts
  // even though it failed.
  EXPECT_TRUE(run("wait 0.6\nexpect ads.loads:banner:high == 1\nexpect ads.loads:rewarded:high == 1")) << out.str();
  EXPECT_TRUE(failed);
  EXPECT_NE(runOne("ads earn").find("no full-screen advert is on screen"), std::string::npos);

  // A changed fill applies to the next load without another restart.
  EXPECT_TRUE(run("ads fill rewarded high true")) << out.str();
  rewarded->load({});
  EXPECT_TRUE(run("wait 0.6")) << out.str();
  ASSERT_TRUE(rewarded->isLoaded());
  rewarded->show();
  // One frame is run before the advert is looked for. Earning gives the reward and also closes the
  // advert, so both callbacks must have fired.
  EXPECT_TRUE(run("frames 1\nexpect ads.showing == rewarded\nads earn\nexpect ads.showing == none")) << out.str();
  EXPECT_TRUE(earned);
  EXPECT_TRUE(closed);

  // These lines hold a wrong tier, an unknown format, a value that is not true or false, and a
  // count without its tier.
  for (const char* line : {"ads fill appopen medium true", "ads fill poster high true", "ads fill banner top true",
                           "ads fill banner high maybe", "expect ads.loads:banner == 0"}) {
    std::string printed = runOne(line);
    EXPECT_NE(printed.find("line 1: "), std::string::npos) << line;
  }
}

TEST_F(ConsoleFixture, AnalyticsAreRecordedAndWrittenToTheEventsFile) {
  // Before any event the last one reads as empty text, not as an error.
  EXPECT_TRUE(run("boot\nexpect analytics.last == \"\"")) << out.str();
  platform::services().analytics->levelStart("Level 1");
  platform::services().analytics->custom("shop_open");
  platform::services().analytics->custom("shop_open");
  // The subject with "Level 1" is quoted as a whole because the name contains a space. The count
  // of 2 has to come through the restart as well.
  EXPECT_TRUE(run("frames 1\nexpect analytics.last == custom:shop_open\n"
                  "expect analytics.count:custom:shop_open == 2\nexpect \"analytics.count:level_start:Level 1\" == 1\n"
                  "restart\nexpect analytics.count:custom:shop_open == 2"))
      << out.str();
  std::ifstream events(dir.path() / "analytics.jsonl");
  std::string all((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("shop_open"), std::string::npos);
  EXPECT_NE(all.find("level_start"), std::string::npos);
  // The kind is checked too: "opened" is not one, so the line fails with the usage and does not
  // report a count of 0.
  EXPECT_NE(runOne("expect analytics.count:opened:x == 1").find("expected analytics.count:KIND:NAME"),
            std::string::npos);
}

TEST_F(ConsoleFixture, ScreenshotWritesAPng) {
  // The second name holds a folder that does not exist yet, so the command must create it under
  // the shots folder.
  EXPECT_TRUE(run("screenshot first.png\nscreenshot sub/second.png")) << out.str();
  for (const char* name : {"shots/first.png", "shots/sub/second.png"}) {
    std::ifstream png(dir.path() / name, std::ios::binary);
    ASSERT_TRUE(png) << name;
    char sig[8] = {};
    png.read(sig, 8);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG") << name;
  }
  EXPECT_EQ(console->screenshotsTaken(), 2);
}

// Extensions add subjects by prefix and commands by name. "probe" also fits "probe.deep.x", so the
// expected answer shows that the longer prefix wins.
TEST_F(ConsoleFixture, GameExtensionsServeTheirSubjectsAndCommands) {
  int ran = 0;
  std::vector<std::string> seen;
  app::registerSubject("probe.deep", [](app::ConsoleApi&, const std::string& s, std::string& v, std::string&) {
    // The handler receives the full subject, prefix included, which is why the script expects
    // "deep:probe.deep.x".
    v = "deep:" + s;
    return true;
  });
  app::registerSubject("probe", [](app::ConsoleApi& c, const std::string& s, std::string& v, std::string& e) {
    if (s == "probe.label.text") return c.readReference(ConsoleProbe::instance->label, "text", v, e);
    e = "nothing at " + s;
    return false;
  });
  // The arguments arrive without the command word, and a quoted pair of words counts as one
  // argument.
  app::registerCommand("probe-tap", [&](app::ConsoleApi& c, const std::vector<std::string>& args, std::string& e) {
    seen = args;
    ++ran;
    if (args.empty()) {
      e = "needs a button";
      return false;
    }
    c.tap({240, 360});  // BumpOne
    return true;
  });
  EXPECT_TRUE(run("probe-tap BumpOne \"two words\"\nexpect ConsoleProbe.count == 1\n"
                  "expect probe.label.text == Hello big world\n"
                  "expect probe.deep.x == deep:probe.deep.x\n"))
      << out.str();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"BumpOne", "two words"}));
  EXPECT_NE(runOne("probe-tap").find("line 1: probe-tap: needs a button"), std::string::npos);
  // A colon ends the prefix just as a dot does, so this subject still reaches the extension.
  EXPECT_NE(runOne("expect probe:other == 1").find("nothing at probe:other"), std::string::npos);
  // A longer word that merely starts with the prefix is not the extension's.
  EXPECT_NE(runOne("expect prober.x == 1").find("no such class 'prober'"), std::string::npos);
}

TEST(ConsoleIndexArgument, TakesOneWholeNumberOfUpToSixDigitsAndNamesTheUsageOtherwise) {
  struct Case {
    std::vector<std::string> args;
    int expected;  // -1: refused
  };
  // Up to six digits are taken, so 999999 passes and 1234567 does not. Leading zeros do not mean
  // octal: 000012 is 12. Signs, spaces, fractions and bytes outside ASCII are refused.
  const Case cases[] = {
      {{"0"}, 0},      {{"13"}, 13},       {{"000012"}, 12}, {{"999999"}, 999999}, {{}, -1},
      {{"1", "2"}, -1}, {{""}, -1},        {{"-1"}, -1},     {{"+1"}, -1},         {{" 1"}, -1},
      {{"1x"}, -1},     {{"1234567"}, -1}, {{"1.5"}, -1},     {{"\xc3\xa9"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    // The start value matches no accepted case, so a success that forgot to write the index would
    // be noticed.
    int index = -7;
    std::string error;
    const bool ok = app::indexArgument(c.args, index, "usage: press-tab INDEX", error);
    EXPECT_EQ(ok, c.expected >= 0);
    if (ok) {
      EXPECT_EQ(index, c.expected);
      EXPECT_EQ(error, "");
    } else {
      EXPECT_EQ(error, "usage: press-tab INDEX");
    }
  }
}

TEST_F(ConsoleFixture, ProcessMemorySubjectsReadTheResidentSetAndItsPeak) {
  // The peak is never below the resident set; both are plausible sizes of this test process.
  EXPECT_TRUE(run("boot\nexpect process.rss > 1\nexpect process.peak > 1\nexpect process.rss < 100000\n"
                  "expect process.cpu > 0")) << out.str();
  std::string rss = runOne("print process.rss");
  std::string peak = runOne("print process.peak");
  ASSERT_EQ(rss.rfind("line 1: process.rss = ", 0), 0u) << rss;
  ASSERT_EQ(peak.rfind("line 1: process.peak = ", 0), 0u) << peak;
  // The number begins two characters after the equals sign, past the space.
  double r = std::stod(rss.substr(rss.find('=') + 2)), p = std::stod(peak.substr(peak.find('=') + 2));
  // The small allowance covers the rounding of the two printed values.
  EXPECT_GE(p + 0.1, r);
  EXPECT_NE(runOne("print").find("expected print SUBJECT"), std::string::npos);
  EXPECT_NE(runOne("print process.size").find("line 1: print: "), std::string::npos);
}

TEST_F(ConsoleFixture, AFrameRunnerRunsEveryFrameOfWaitsTapsAndFrames) {
  int ran = 0;
  // The runner replaces the console's own way of running a frame, so it has to advance the host
  // itself.
  console->setFrameRunner([&] {
    ++ran;
    host->frame(1.0 / 60);
  });
  EXPECT_TRUE(run("boot\nframes 3\nwait 1\ntap 10 10")) << out.str();
  // Three frames, one second at 60 frames, and two for the tap; boot adds none.
  EXPECT_EQ(ran, 3 + 60 + 2);
  // Frames stop once the game quits inside the runner, as the window's close does.
  console->setFrameRunner([&] {
    ++ran;
    host->quit();
  });
  ran = 0;
  // The result is ignored on purpose: what matters is that the remaining four frames are not run
  // after the quit.
  run("frames 5");
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(host->running());
}

}  // namespace
}  // namespace app_test
