// Changes to the hierarchy made from inside every hook: the lifecycle of every component stays
// well formed (nothing skipped, repeated, or run after destruction), and updates reach only
// components whose object is active in the hierarchy.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/support/LogCapture.h"

using namespace engine;

namespace {

enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };
const char* hookName(Hook h) {
  switch (h) {
    case Hook::Awake: return "Awake";
    case Hook::OnEnable: return "OnEnable";
    case Hook::Start: return "Start";
    case Hook::Update: return "Update";
    case Hook::LateUpdate: return "LateUpdate";
    case Hook::OnDisable: return "OnDisable";
    case Hook::OnDestroy: return "OnDestroy";
  }
  return "?";
}

/// Every hook of every probe, by tag, in call order; "!" marks an update on an inactive object.
std::map<std::string, std::vector<std::string>> g_calls;
std::vector<std::string> g_order;

class Probe : public Behaviour<Probe> {
 public:
  explicit Probe(std::string t = {}) : tag(std::move(t)) {}
  std::string tag;
  std::optional<Hook> actIn;
  std::function<void(Probe&)> action;

  void Awake() override { hook(Hook::Awake); }
  void OnEnable() override { hook(Hook::OnEnable); }
  void Start() override { hook(Hook::Start); }
  void Update() override { hook(Hook::Update); }
  void LateUpdate() override { hook(Hook::LateUpdate); }
  void OnDisable() override { hook(Hook::OnDisable); }
  void OnDestroy() override { hook(Hook::OnDestroy); }

 private:
  void hook(Hook h) {
    std::string name = hookName(h);
    if ((h == Hook::Update || h == Hook::LateUpdate) && !gameObject()->activeInHierarchy()) name += "!";
    g_calls[tag].push_back(name);
    g_order.push_back(tag + "." + hookName(h));
    if (actIn == h && action) {
      auto once = std::move(action);
      action = nullptr;
      once(*this);
    }
  }
};

/// The faults a hook sequence shows, or empty when it is a well formed lifecycle.
std::string lifecycleFault(const std::vector<std::string>& calls, bool mustEnd) {
  bool awoken = false, enabled = false, started = false, destroyed = false;
  for (size_t i = 0; i < calls.size(); ++i) {
    const std::string& c = calls[i];
    std::string at = " at call " + std::to_string(i) + " (" + c + ")";
    if (destroyed) return "a hook after OnDestroy" + at;
    if (c == "Awake") {
      if (awoken) return "Awake twice" + at;
      awoken = true;
    } else if (c == "OnEnable") {
      if (!awoken || enabled) return "OnEnable out of turn" + at;
      enabled = true;
    } else if (c == "Start") {
      if (!enabled || started) return "Start out of turn" + at;
      started = true;
    } else if (c == "Update" || c == "LateUpdate") {
      if (!enabled || !started) return c + " while not enabled and started" + at;
    } else if (c == "OnDisable") {
      if (!enabled) return "OnDisable without OnEnable" + at;
      enabled = false;
    } else if (c == "OnDestroy") {
      if (!awoken) return "OnDestroy without Awake" + at;
      if (enabled) return "OnDestroy while enabled" + at;
      destroyed = true;
    } else {
      return "update on an inactive object" + at;
    }
  }
  if (mustEnd && awoken && !destroyed) return "awoken but never destroyed";
  return {};
}

enum class Change { None, Reparent, DestroySelf, DestroySibling, CreateRoot, DeactivateParent, LoadScene };
const char* changeName(Change c) {
  switch (c) {
    case Change::None: return "None";
    case Change::Reparent: return "Reparent";
    case Change::DestroySelf: return "DestroySelf";
    case Change::DestroySibling: return "DestroySibling";
    case Change::CreateRoot: return "CreateRoot";
    case Change::DeactivateParent: return "DeactivateParent";
    case Change::LoadScene: return "LoadScene";
  }
  return "?";
}

struct Case {
  Change change;
  Hook hook;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) { *os << changeName(c.change) << " in " << hookName(c.hook); }

class HookChangeTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_order.clear();
  }
};

/// Scene "S": root P with children A, B, C, each with a probe; A's probe makes the change once,
/// in the hook under test. The run loads S, runs frames, deactivates and reactivates P, then
/// replaces S with "T" and finally tears the world down.
void runCase(const Case& cs, World& world) {
  // Each load of T makes a probe of its own tag: t1, t2, ...
  world.registerScene("T", [n = 0](Scene&) mutable {
    GameObject::Create("t")->AddComponent<Probe>("t" + std::to_string(++n));
  });
  world.registerScene("S", [cs](Scene&) {
    GameObject* p = GameObject::Create("P");
    p->AddComponent<Probe>("P");
    GameObject* a = GameObject::Create("A", p);
    Probe* actor = a->AddComponent<Probe>("A");
    GameObject* b = GameObject::Create("B", p);
    b->AddComponent<Probe>("B");
    GameObject::Create("C", p)->AddComponent<Probe>("C");
    actor->actIn = cs.hook;
    Weak<GameObject> sibling(b), parent(p);
    actor->action = [cs, sibling, parent](Probe& self) {
      switch (cs.change) {
        case Change::None: break;
        case Change::Reparent: self.gameObject()->SetParent(nullptr); break;
        case Change::DestroySelf: Destroy(self.gameObject()); break;
        case Change::DestroySibling: Destroy(sibling.get()); break;
        case Change::CreateRoot: GameObject::Create("made")->AddComponent<Probe>("made"); break;
        case Change::DeactivateParent:
          if (GameObject* g = parent.get()) g->SetActive(false);
          break;
        case Change::LoadScene: World::current().LoadScene("T"); break;
      }
    };
  });
  world.loadSceneNow("S");
  for (int i = 0; i < 3; ++i) world.step(1.0 / 60);
  Weak<GameObject> p = world.FindObject("P");
  if (p) {
    p->SetActive(false);
    for (auto& [tag, calls] : g_calls) {
      // A destroyed sibling gets its OnDisable when it is removed at the end of the frame.
      if ((tag != "B" || cs.change == Change::DestroySibling) && tag != "C") continue;
      EXPECT_TRUE(calls.empty() || calls.back() == "OnDisable" || calls.back() == "OnDestroy")
            << tag << " still enabled after its parent was deactivated";
    }
    world.step(1.0 / 60);
    if (p) p->SetActive(true);
  }
  for (int i = 0; i < 2; ++i) world.step(1.0 / 60);
  world.LoadScene("T");
  for (int i = 0; i < 3; ++i) world.step(1.0 / 60);
}

TEST_P(HookChangeTest, LifecycleStaysWellFormed) {
  Case cs = GetParam();
  LogCapture quiet;
  {
    World world;
    runCase(cs, world);
    for (auto& [tag, calls] : g_calls) EXPECT_EQ(lifecycleFault(calls, false), "") << tag;
  }
  // Once the world is gone every component that woke has been torn down exactly once.
  for (auto& [tag, calls] : g_calls) EXPECT_EQ(lifecycleFault(calls, true), "") << tag;
  // Only the change itself may keep a component from running at all.
  bool loadCut = cs.change == Change::DeactivateParent && (cs.hook == Hook::Awake || cs.hook == Hook::OnEnable);
  std::vector<std::string> mustRun{"P", "t1"};
  if (!loadCut) mustRun.push_back("C");
  if (!loadCut && cs.change != Change::DestroySibling) mustRun.push_back("B");
  for (auto& tag : mustRun) EXPECT_FALSE(g_calls[tag].empty()) << tag << " never ran";
  if (cs.change == Change::CreateRoot) {
    EXPECT_FALSE(g_calls["made"].empty()) << "the object made in " << hookName(cs.hook) << " never woke";
  }
}

std::vector<Case> allCases() {
  std::vector<Case> out;
  for (Change c : {Change::None, Change::Reparent, Change::DestroySelf, Change::DestroySibling, Change::CreateRoot,
                   Change::DeactivateParent, Change::LoadScene})
    for (Hook h : {Hook::Awake, Hook::OnEnable, Hook::Start, Hook::Update, Hook::LateUpdate, Hook::OnDisable,
                   Hook::OnDestroy})
      out.push_back({c, h});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryHook, HookChangeTest, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(changeName(info.param.change)) + "In" + hookName(info.param.hook);
                         });

TEST(HookOrderTest, UntouchedRunVisitsEveryHookInHierarchyOrder) {
  g_calls.clear();
  g_order.clear();
  LogCapture quiet;
  {
    World world;
    runCase({Change::None, Hook::Awake}, world);
  }
  std::vector<std::string> load(g_order.begin(), g_order.begin() + 12);
  EXPECT_EQ(load, (std::vector<std::string>{"P.Awake", "P.OnEnable", "A.Awake", "A.OnEnable", "B.Awake",
                                            "B.OnEnable", "C.Awake", "C.OnEnable", "P.Start", "A.Start",
                                            "B.Start", "C.Start"}));
  std::vector<std::string> expected{"Awake", "OnEnable", "Start"};
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), {"Update", "LateUpdate"});
  expected.push_back("OnDisable");
  expected.push_back("OnEnable");
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), {"Update", "LateUpdate"});
  expected.insert(expected.end(), {"OnDisable", "OnDestroy"});
  for (const char* tag : {"P", "A", "B", "C"}) EXPECT_EQ(g_calls[tag], expected) << tag;
}

TEST(HookOrderTest, NeverAwokenPanelIsTornDownWithoutOnDestroy) {
  g_calls.clear();
  LogCapture quiet;
  World world;
  world.registerScene("S", [](Scene&) {
    GameObject* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    panel->AddComponent<Probe>("panel");
    GameObject::Create("Inner", panel)->AddComponent<Probe>("inner");
    GameObject* other = GameObject::Create("Other");
    other->SetActive(false);
    other->AddComponent<Probe>("other");
  });
  world.registerScene("T", [](Scene&) {});
  world.loadSceneNow("S");
  // One panel goes by Destroy, the other with its scene.
  Destroy(world.activeScene()->roots()[0].get());
  world.step(1.0 / 60);
  world.LoadScene("T");
  world.step(1.0 / 60);
  EXPECT_TRUE(g_calls["panel"].empty());
  EXPECT_TRUE(g_calls["inner"].empty());
  EXPECT_TRUE(g_calls["other"].empty());
}

}  // namespace
