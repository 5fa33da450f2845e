/*
 * Pins down the order in which the world runs component hooks, and what becomes of objects,
 * references and scenes when something changes in mid-frame. Recorder components append their
 * hooks to one shared log; a test loads a scene, steps the world frame by frame and compares the
 * entries since the last take() with an exact expected list. Callbacks on a Recorder let a test
 * act from inside a hook. Later tests use small components of their own to cover the instance
 * accessor and the redirection of references when an object is instantiated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Instance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Shared by all Recorders and all tests in this file, which is why the fixture empties it before
// each test.
std::vector<std::string> g_log;

/// Records every hook into g_log as "<name>.<hook>".
class Recorder : public Behaviour<Recorder> {
 public:
  explicit Recorder(std::string t = {}) : tag(std::move(t)) {}
  // Read each time a hook runs, so a test can change it midway to mark what has already happened,
  // as with "spawner*" below.
  std::string tag;
  std::function<void(Recorder&)> onAwake;
  std::function<void(Recorder&)> onStart;
  std::function<void(Recorder&)> onUpdate;
  // The entry is logged before the callback runs, so whatever the callback sets off appears after
  // it in the log.
  void Awake() override { g_log.push_back(tag + ".Awake"); if (onAwake) onAwake(*this); }
  void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
  void Start() override { g_log.push_back(tag + ".Start"); if (onStart) onStart(*this); }
  void Update() override { g_log.push_back(tag + ".Update"); if (onUpdate) onUpdate(*this); }
  void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
};

Recorder* addRecorder(GameObject* g, const std::string& tag) { return g->AddComponent<Recorder>(tag); }

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  // Hands over the log and leaves it empty, so each comparison covers only the hooks since the
  // previous call.
  std::vector<std::string> take() { return std::exchange(g_log, {}); }
  World world;
};

TEST_F(LifecycleTest, SceneLoadRunsAllAwakesBeforeAnyStartInDepthFirstOrder) {
  world.registerScene("A", [](Scene&) {
    auto* root = GameObject::Create("root");
    addRecorder(root, "root1");
    addRecorder(root, "root2");
    auto* child = GameObject::Create("child", root);
    addRecorder(child, "child");
    auto* hidden = GameObject::Create("hidden", root);
    // Switched off before its Recorder is added. An object that is inactive during the load gets
    // no hooks, so "hidden" is missing from both lists below.
    hidden->SetActive(false);
    addRecorder(hidden, "hidden");
    addRecorder(GameObject::Create("second"), "second");
  });
  ASSERT_TRUE(world.loadSceneNow("A"));
  EXPECT_EQ(take(), (std::vector<std::string>{"root1.Awake", "root1.OnEnable", "root2.Awake", "root2.OnEnable",
                                               "child.Awake", "child.OnEnable", "second.Awake", "second.OnEnable"}));
  // Within a single step every pending Start comes before the first Update.
  world.step(1.0 / 60);
  EXPECT_EQ(take(), (std::vector<std::string>{"root1.Start", "root2.Start", "child.Start", "second.Start",
                                               "root1.Update", "root2.Update", "child.Update", "second.Update"}));
}

TEST_F(LifecycleTest, ObjectActivatedInsideAnotherAwakeRunsItsHooksAtOnceAndStartsInAwakeOrder) {
  world.registerScene("A", [](Scene&) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    b->SetActive(false);
    addRecorder(b, "b");
    auto* ra = addRecorder(a, "a");
    // Switches b on while a is still inside its own Awake, so both of b's hooks land between
    // a.Awake and a.OnEnable.
    ra->onAwake = [b](Recorder&) { b->SetActive(true); };
    a->SetSiblingIndex(0);
  });
  world.loadSceneNow("A");
  EXPECT_EQ(take(), (std::vector<std::string>{"a.Awake", "b.Awake", "b.OnEnable", "a.OnEnable"}));
  // Starts follow the order of the Awakes, a then b, although b finished being enabled first.
  world.step(1.0 / 60);
  EXPECT_EQ(take(), (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, ComponentAwakenedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
  world.registerScene("A", [](Scene&) {
    auto* spawner = addRecorder(GameObject::Create("spawner"), "spawner");
    spawner->onUpdate = [](Recorder& self) {
      // The changed tag makes the spawn happen once only: the second Update is logged as
      // "spawner*" and returns here.
      if (self.tag != "spawner") return;
      self.tag = "spawner*";
      addRecorder(GameObject::Create("late"), "late");
    };
  });
  world.loadSceneNow("A");
  take();
  world.step(1.0 / 60);
  // The new object awakes inside the spawner's Update, but the update pass already under way does
  // not reach it.
  EXPECT_EQ(take(), (std::vector<std::string>{"spawner.Start", "spawner.Update", "late.Awake", "late.OnEnable"}));
  world.step(1.0 / 60);
  EXPECT_EQ(take(), (std::vector<std::string>{"late.Start", "spawner*.Update", "late.Update"}));
}

TEST_F(LifecycleTest, DeactivationAndReactivationRunDisableAndEnableButNotAwakeAgain) {
  GameObject* g = nullptr;
  world.registerScene("A", [&](Scene&) {
    g = GameObject::Create("g");
    addRecorder(g, "g");
  });
  world.loadSceneNow("A");
  world.step(1.0 / 60);
  // Drops the hooks of the load and the first frame, so that only the toggling is compared.
  take();
  // Both hooks run inside SetActive itself; no step is needed before they show in the log.
  g->SetActive(false);
  g->SetActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"g.OnDisable", "g.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsSafeAndTheVictimStopsAtOnce) {
  GameObject* victim = nullptr;
  world.registerScene("A", [&](Scene&) {
    auto* killer = addRecorder(GameObject::Create("killer"), "killer");
    victim = GameObject::Create("victim");
    addRecorder(victim, "victim");
    // The callback runs in a later step, after the scene builder has returned. Capturing victim by
    // reference works because it is a local of the test; a local of the builder, such as killer,
    // would be gone by then.
    killer->onUpdate = [&](Recorder&) { Destroy(victim); };
  });
  world.loadSceneNow("A");
  take();
  // Taken while the victim is alive; it has to turn false once the object is gone.
  Weak<GameObject> weak(victim);
  world.step(1.0 / 60);
  std::vector<std::string> log = take();
  // Killed in the killer's Update: dead at once, so its own Update is skipped; hooks at frame end.
  EXPECT_EQ(log, (std::vector<std::string>{"killer.Start", "victim.Start", "killer.Update", "victim.OnDisable",
                                           "victim.OnDestroy"}));
  EXPECT_FALSE(weak);
  // Only the killer is left among the roots.
  EXPECT_EQ(world.activeScene()->roots().size(), 1u);
}

TEST_F(LifecycleTest, ButtonLikeCallbackDestroyingItsOwnObjectIsSafe) {
  world.registerScene("A", [](Scene&) {
    auto* self = addRecorder(GameObject::Create("panel"), "panel");
    // The component is still written to after Destroy, so its memory has to last until the hook
    // returns.
    self->onUpdate = [](Recorder& me) { Destroy(me.gameObject()); me.tag = "after"; };
  });
  world.loadSceneNow("A");
  world.step(1.0 / 60);
  world.step(1.0 / 60);
  EXPECT_TRUE(world.activeScene()->roots().empty());
}

class Registered : public Behaviour<Registered> {
 public:
  static inline ClassInstance<Registered> instance;
  int value = 0;
  // The first to awake takes the slot and a later one leaves it alone. With two objects in the
  // scene below, the slot therefore holds the one with value 1.
  void Awake() override { if (!instance.registered()) instance = this; }
};

TEST_F(LifecycleTest, InstanceAccessorIsEmptyAfterDestroyAndFallsBackToSearch) {
  GameObject* first = nullptr;
  GameObject* second = nullptr;
  world.registerScene("A", [&](Scene&) {
    first = GameObject::Create("first");
    first->AddComponent<Registered>()->value = 1;
    second = GameObject::Create("second");
    second->AddComponent<Registered>()->value = 2;
  });
  world.loadSceneNow("A");
  ASSERT_TRUE(Registered::instance.registered());
  EXPECT_EQ(Registered::instance->value, 1);
  Destroy(first);
  // Destroy empties the slot at once, with no step in between. registered() looks at the slot
  // only, while get() may also search.
  EXPECT_FALSE(Registered::instance.registered());
  // Nothing registered: the accessor searches the loaded scenes and finds the live one.
  ASSERT_NE(Registered::instance.get(), nullptr);
  EXPECT_EQ(Registered::instance->value, 2);
  // The search passes over inactive objects, so with the last live one switched off it finds
  // nothing.
  second->SetActive(false);
  EXPECT_EQ(Registered::instance.get(), nullptr);
}

TEST_F(LifecycleTest, LoadRequestedMidFrameTakesEffectAtItsEndAndKeepsPersistentObjects) {
  world.registerScene("A", [](Scene&) {
    auto* keeper = GameObject::Create("keeper");
    addRecorder(keeper, "keeper");
    DontDestroyOnLoad(keeper);
    auto* loader = addRecorder(GameObject::Create("loader"), "loader");
    loader->onUpdate = [](Recorder& me) {
      // The load is requested once only; without this guard each further Update would ask again.
      if (me.tag != "loader") return;
      me.tag = "loader*";
      World::current().LoadScene("B");
      // Logged after the request, to show that A is still the active scene for the rest of the
      // frame.
      g_log.push_back("requested in " + World::current().activeSceneName());
    };
  });
  world.registerScene("B", [](Scene&) { addRecorder(GameObject::Create("b"), "b"); }, {"Game/Scene/B"});
  world.loadSceneNow("A");
  take();
  world.step(1.0 / 60);
  std::vector<std::string> log = take();
  // The loader goes down with scene A, while the keeper logs neither OnDisable nor OnDestroy. The
  // new object b is awake by the end of this step but has had no Start yet.
  std::vector<std::string> expected{"keeper.Start", "loader.Start", "keeper.Update", "loader.Update",
                                    "requested in A", "loader*.OnDisable", "loader*.OnDestroy",
                                    "b.Awake", "b.OnEnable"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(world.activeSceneName(), "B");
  ASSERT_EQ(world.persistentScene().roots().size(), 1u);
  EXPECT_EQ(world.persistentScene().roots()[0]->name, "keeper");
  // A path alias names the same scene; an unknown one is ignored.
  world.LoadScene("Game/Scene/B");
  world.LoadScene("Nowhere");
  world.step(1.0 / 60);
  EXPECT_EQ(world.activeSceneName(), "B");
  // Three loads count: A, B, and B again through its alias. The request for "Nowhere" adds
  // nothing.
  EXPECT_EQ(world.loadsCompleted(), 3u);
}

TEST_F(LifecycleTest, SceneByBuildPositionAndAdditiveLoad) {
  // The last argument is the position by which LoadScene(int) finds the scene, so position 1 below
  // means "Extra".
  world.registerScene("Menu", [](Scene&) { GameObject::Create("menuObj"); }, {}, 0);
  world.registerScene("Extra", [](Scene&) { GameObject::Create("extraObj"); }, {}, 1);
  world.loadSceneNow("Menu");
  // The second argument makes the load additive: Menu stays active and keeps its objects.
  world.LoadScene(1, true);
  world.step(1.0 / 60);
  EXPECT_EQ(world.activeSceneName(), "Menu");
  EXPECT_NE(world.FindObject("menuObj"), nullptr);
  EXPECT_NE(world.FindObject("extraObj"), nullptr);
  // Without the additive flag the same position replaces what is loaded, Menu included.
  world.LoadScene(1);
  world.step(1.0 / 60);
  EXPECT_EQ(world.FindObject("menuObj"), nullptr);
  EXPECT_EQ(world.activeSceneName(), "Extra");
}

class Holder : public Behaviour<Holder> {
 public:
  // Both members have the same type. What decides whether a copy's reference is redirected is its
  // target: inside the copied tree it moves to the matching copy, outside it stays as it was.
  Weak<GameObject> inner;
  Weak<GameObject> outside;
  std::vector<Weak<Component>> list;
  // Does nothing; it gives the button actions below an operation to name.
  void Ping() {}
};

/// A subclass registers nothing of its own: the fields of its registered base still remap.
class DerivedHolder : public Behaviour<DerivedHolder, Holder> {};

ENGINE_INSPECT(Holder) {
  cls.field("inner", &Holder::inner).field("outside", &Holder::outside).field("list", &Holder::list);
  cls.op("Ping", &Holder::Ping);
}

TEST_F(LifecycleTest, InstantiateDeepCopiesAndPointsInnerReferencesAtTheCopies) {
  GameObject* tmpl = nullptr;
  GameObject* other = nullptr;
  world.registerScene("A", [&](Scene&) {
    other = GameObject::Create("other");
    tmpl = GameObject::Create("template");
    // Inactive before its child and components are added, so loading the scene runs none of their
    // hooks.
    tmpl->SetActive(false);
    auto* inner = GameObject::Create("inner", tmpl);
    addRecorder(inner, "inner");
    auto* h = tmpl->AddComponent<Holder>();
    h->inner = inner;
    h->outside = other;
  });
  world.loadSceneNow("A");
  take();
  // The second argument becomes the parent of the copy, as the last check confirms.
  GameObject* copy = Instantiate(tmpl, other);
  EXPECT_TRUE(take().empty());  // copied inactive: no hooks yet
  // The inner object was never switched off itself; it was held inactive by its parent. Switching
  // the parent on is therefore enough to run its hooks. Holder logs nothing, so only the Recorder
  // shows.
  copy->SetActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"inner.Awake", "inner.OnEnable"}));
  auto* h = copy->GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->inner.get(), copy->Find("inner"));
  EXPECT_NE(h->inner.get(), tmpl->Find("inner"));
  EXPECT_EQ(h->outside.get(), other);
  EXPECT_EQ(copy->parent(), other);
}

TEST_F(LifecycleTest, InstantiateRemapsEveryRegisteredReferenceFieldAndActionTarget) {
  GameObject* tmpl = nullptr;
  Recorder* outsideRec = nullptr;
  world.registerScene("A", [&](Scene&) {
    outsideRec = addRecorder(GameObject::Create("other"), "other");
    tmpl = GameObject::Create("template");
    auto* icon = GameObject::Create("icon", tmpl);
    auto* iconImage = icon->AddComponent<Image>();
    auto* iconRec = addRecorder(icon, "icon");
    auto* h = tmpl->AddComponent<DerivedHolder>();
    h->inner = icon;
    // Covers the three cases an entry can be in: a target inside the template is redirected, one
    // outside is kept, and a null stays null without shortening the list.
    h->list = {iconRec, outsideRec, nullptr};
    auto* button = tmpl->AddComponent<Button>();
    button->targetGraphic = iconImage;
    // The operation is named after Holder while the target is a DerivedHolder, so this also covers
    // a target of a derived type.
    button->onClick.add("Holder.Ping", {}, h);
    // An action without a target must still have none in the copy.
    button->onClick.add("Holder.Ping", {}, nullptr);
  });
  world.loadSceneNow("A");
  GameObject* copy = Instantiate(tmpl);
  GameObject* copyIcon = copy->Find("icon");
  auto* h = copy->GetComponent<DerivedHolder>();
  auto* b = copy->GetComponent<Button>();
  // Fatal on failure, because the checks below dereference all three pointers.
  ASSERT_TRUE(h && b && copyIcon);
  EXPECT_EQ(h->inner.get(), copyIcon);
  ASSERT_EQ(h->list.size(), 3u);
  EXPECT_EQ(h->list[0].get(), copyIcon->GetComponent<Recorder>());
  EXPECT_EQ(h->list[1].get(), outsideRec);
  EXPECT_EQ(h->list[2].get(), nullptr);
  EXPECT_EQ(b->targetGraphic.get(), copyIcon->GetComponent<Image>());
  ASSERT_EQ(b->onClick.size(), 2u);
  EXPECT_EQ(b->onClick.actions[0].target.get(), h);
  EXPECT_EQ(b->onClick.actions[1].target.get(), nullptr);
}

}  // namespace
