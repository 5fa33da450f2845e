/*
 * Checks a component that is meant to live for the whole run: the first to claim the shared slot
 * survives scene loads, later copies remove their own objects, and the slot can be claimed anew
 * once its holder is gone. Keeper makes the claim in Awake and counts its Starts. The slot is
 * static and outlasts each test's World, so the fixture clears it before and after every test.
 */
#include "engine/RunWide.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"

using namespace engine;

namespace {

/// A run-wide component that counts the Starts it gets.
class Keeper : public Behaviour<Keeper> {
 public:
  static inline RunWideInstance<Keeper> instance;
  int starts = 0;
  bool first = false;
  // Keeps the result of the claim, so a test can tell the holder of the slot from a copy.
  void Awake() override { first = instance.claim(this); }
  void Start() override { ++starts; }
};

class RunWideTest : public ::testing::Test {
 protected:
  void SetUp() override { Keeper::instance.clear(); }
  void TearDown() override { Keeper::instance.clear(); }
  /// A scene holding a keeper and an ordinary object beside it, as a boot scene does.
  void registerBoot(const std::string& name) {
    world.registerScene(name, [](Scene&) {
      GameObject::Create("Keeper")->AddComponent<Keeper>();
      GameObject::Create("Backdrop");
    });
  }
  // Looks at root objects only, which is where the scenes here put their Keeper, and skips those
  // already destroyed but still listed.
  int keepersAlive() {
    int n = 0;
    for (Scene* s : world.loadedScenes())
      for (auto& r : s->roots())
        if (!r->destroyed() && r->GetComponent<Keeper>()) ++n;
    return n;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(1.0 / 60);
  }
  World world;
};

TEST_F(RunWideTest, FirstInstanceSurvivesReloadsAndEveryCopyRemovesItsOwnObject) {
  registerBoot("Boot");
  world.loadSceneNow("Boot");
  frames(1);
  Keeper* first = Keeper::instance.registeredObject();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->first);
  for (int reload = 0; reload < 3; ++reload) {
    world.LoadScene("Boot");
    frames(2);
    EXPECT_EQ(Keeper::instance.get(), first);
    EXPECT_EQ(keepersAlive(), 1) << "reload " << reload;
    // The scene's ordinary objects are untouched by the copy's removal.
    EXPECT_NE(world.FindObject("Backdrop"), nullptr);
  }
  // None of the three reloads starts the survivor again.
  EXPECT_EQ(first->starts, 1);
}

TEST_F(RunWideTest, AfterTheFirstIsGoneTheNextOneTakesOver) {
  registerBoot("Boot");
  world.loadSceneNow("Boot");
  Destroy(Keeper::instance.registeredObject()->gameObject());
  frames(1);
  // registeredObject() reports the slot alone, so it is null until another Keeper claims it.
  EXPECT_EQ(Keeper::instance.registeredObject(), nullptr);
  world.LoadScene("Boot");
  frames(2);
  Keeper* next = Keeper::instance.registeredObject();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->first);
  EXPECT_EQ(keepersAlive(), 1);
}

TEST_F(RunWideTest, AdoptRegistersAnUnregisteredInstanceAndKeepsItAcrossLoads) {
  world.registerScene("Plain", [](Scene&) { GameObject::Create("Keeper")->AddComponent<Keeper>(); });
  world.registerScene("Other", [](Scene&) {});
  world.loadSceneNow("Plain");
  // The Keeper has already claimed the slot in its Awake; emptying it forces adopt() to find the
  // live one.
  Keeper::instance.clear();  // as if nothing had registered yet
  Keeper* found = Keeper::instance.adopt();
  ASSERT_NE(found, nullptr);
  world.LoadScene("Other");
  frames(2);
  // "Other" creates no Keeper, so getting the same pointer shows that the object was carried
  // across the load.
  EXPECT_EQ(Keeper::instance.adopt(), found);
  EXPECT_TRUE(found->alive());
}

}  // namespace
