/*
 * Exercises run-time access to a component through its registered description, together with the
 * loose values that carry the data and the seeded random generator. The registration block ties
 * names to Probe members. The fixture then loads a one-object scene, finds the description by name
 * and takes the live component from it, so a test can read, write or call by string and check the
 * object behind it. The value and random tests at the end need no world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Random.h"
#include "engine/World.h"

using namespace engine;

namespace {

enum class Mood { Calm = 0, Happy = 1, Grumpy = 5 };
// The pairs repeat the enumerator values, and the gap matters: Grumpy is 5, not 2, so this table
// cannot be read by position.
ENGINE_ENUM(Mood, {{0, "Calm"}, {1, "Happy"}, {5, "Grumpy"}});

class Probe : public Behaviour<Probe> {
 public:
  // Static, so it outlasts each test's World; Awake points it at the new Probe whenever a fixture
  // loads its scene.
  static inline ClassInstance<Probe> instance;
  int count = 0;
  float volume = 0.5f;
  bool flag = false;
  std::string label = "x";
  Mood mood = Mood::Calm;
  GameObject* target = nullptr;
  std::vector<int> list{1, 2, 3};
  std::string lastCall;
  void Awake() override { instance = this; }
  void Add(int n) { count += n; }
  void Configure(float v, const std::string& l, Mood m) {
    volume = v;
    label = l;
    mood = m;
  }
  // The two overloads leave different text, so a test can tell which one ran: Reset(4) stores
  // "Reset4".
  void Reset() { lastCall = "Reset"; }
  void Reset(int n) { lastCall = "Reset" + std::to_string(n); }
};

}  // namespace

// The casts on the two Reset entries are required, because &Probe::Reset alone names both
// overloads. They share one registered name and differ only in argument count.
ENGINE_INSPECT(Probe) {
  cls.field("count", &Probe::count)
      .field("volume", &Probe::volume)
      .field("flag", &Probe::flag)
      .field("label", &Probe::label)
      .field("mood", &Probe::mood)
      .field("target", &Probe::target)
      .field("list", &Probe::list)
      .property("double", [](Probe& p) { return p.count * 2; })
      .op("Add", &Probe::Add)
      .op("Configure", &Probe::Configure)
      .op("Reset", static_cast<void (Probe::*)()>(&Probe::Reset))
      .op("Reset", static_cast<void (Probe::*)(int)>(&Probe::Reset));
}

namespace {

class InspectorTest : public ::testing::Test {
 protected:
  // The scene has to be loaded before instance() is asked, since its builder is what creates the
  // Probe. A failed assert here keeps the test body from running with a null pointer.
  void SetUp() override {
    world.registerScene("S", [](Scene&) { GameObject::Create("p")->AddComponent<Probe>(); });
    world.loadSceneNow("S");
    info = Inspector::get().find("Probe");
    ASSERT_NE(info, nullptr);
    probe = static_cast<Probe*>(info->instance());
    ASSERT_NE(probe, nullptr);
  }
  std::string get(const char* f) { return valueToString(*info->field(f)->get(probe)); }
  World world;
  const ClassInfo* info = nullptr;
  Probe* probe = nullptr;
};

TEST_F(InspectorTest, FieldsReadAndWriteThroughLooseValues) {
  std::string err;
  EXPECT_TRUE(info->field("count")->set(probe, parseValue("7"), err));
  EXPECT_TRUE(info->field("volume")->set(probe, parseValue("0.25"), err));
  EXPECT_TRUE(info->field("mood")->set(probe, parseValue("Grumpy"), err));
  EXPECT_TRUE(info->field("flag")->set(probe, parseValue("true"), err));
  EXPECT_EQ(get("count"), "7");
  EXPECT_EQ(get("volume"), "0.25");
  EXPECT_EQ(get("mood"), "Grumpy");
  EXPECT_EQ(get("flag"), "true");
  // Computed from the count written above: 7 * 2.
  EXPECT_EQ(get("double"), "14");
  EXPECT_EQ(info->field("list")->count(probe), 3u);
  EXPECT_EQ(info->field("target")->ref(probe), nullptr);
  EXPECT_FALSE(info->field("count")->set(probe, parseValue("seven"), err));
  EXPECT_NE(err.find("integer"), std::string::npos);
  EXPECT_FALSE(info->field("mood")->set(probe, parseValue("Sleepy"), err));
  EXPECT_NE(err.find("Mood"), std::string::npos);
}

TEST_F(InspectorTest, OperationsConvertArgumentsAndPickTheOverloadByArity) {
  std::string err;
  ASSERT_TRUE(info->operation("Add", 1)->invoke(probe, {Value(3)}, err));
  // The mood travels as the text "Happy" and must arrive in Configure as Mood::Happy.
  ASSERT_TRUE(info->operation("Configure", 3)->invoke(probe, {Value(0.75f), Value("hi"), Value("Happy")}, err)) << err;
  EXPECT_EQ(probe->count, 3);
  EXPECT_FLOAT_EQ(probe->volume, 0.75f);
  EXPECT_EQ(probe->label, "hi");
  EXPECT_EQ(probe->mood, Mood::Happy);
  ASSERT_TRUE(info->operation("Reset", 1)->invoke(probe, {Value(4)}, err));
  EXPECT_EQ(probe->lastCall, "Reset4");
  ASSERT_TRUE(info->operation("Reset", 0)->invoke(probe, {}, err));
  EXPECT_EQ(probe->lastCall, "Reset");
  // The lookup with a wrong argument count still has to give something callable; the mismatch is
  // reported by invoke.
  EXPECT_FALSE(info->operation("Add", 2)->invoke(probe, {Value(1), Value(2)}, err));
  EXPECT_NE(err.find("1 argument"), std::string::npos);
}

TEST(ValueTest, TextFormsAreLocaleFreeAndRoundTrip) {
  // The float nearest 0.1 is about 0.1000000015 when widened, so the short form is what is
  // expected here.
  EXPECT_EQ(valueToString(Value(0.1f)), "0.1");
  EXPECT_EQ(valueToString(parseValue("1.5")), "1.5");
  EXPECT_TRUE(std::holds_alternative<int>(parseValue("-12")));
  // A number must use up the whole text, so this does not become 12.
  EXPECT_TRUE(std::holds_alternative<std::string>(parseValue("12abc")));
  EXPECT_EQ(*valueToNumber(Value(std::string("2.50"))), 2.5);
  EXPECT_FALSE(valueToNumber(Value(std::string("none"))).has_value());
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
  Random::seed(42);
  std::vector<int> a;
  for (int i = 0; i < 100; ++i) a.push_back(Random::Range(0, 10));
  Random::seed(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 10), a[i]);
  for (int i = 0; i < 1000; ++i) {
    int v = Random::Range(-3, 4);
    EXPECT_GE(v, -3);
    // The upper bound is exclusive: -3 to 3 can come out.
    EXPECT_LT(v, 4);
    float f = Random::value();
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
