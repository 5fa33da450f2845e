// The registry's start-up: the first registry registers; every one wakes its start-up objects
// in order.
#include "match/References.h"

#include <gtest/gtest.h>

#include "game/support/GameFixture.h"

using namespace velmora;

namespace {

class ReferencesTest : public GameFixture {};

/// Notes the order in which objects woke.
class WakeOrder : public engine::Behaviour<WakeOrder> {
 public:
  static inline std::vector<std::string> log;
  void Awake() override { log.push_back(gameObject()->name); }
};

TEST_F(ReferencesTest, FirstRegistryRegistersAndEachWakesItsStartUpObjectsInOrder) {
  WakeOrder::log.clear();
  References* first = nullptr;
  References* second = nullptr;
  load("Registries", [&] {
    auto startUp = [](const std::string& prefix, References& r) {
      References::Object* fields[] = {&r.generalBtn, &r.aiController, &r.inGameUI, &r.gameController};
      const char* names[] = {"generalBtn", "aiController", "inGameUI", "gameController"};
      // Created in the opposite order, so only the registry's order can put them right.
      for (int i = 0; i < 4; ++i) {
        auto* g = engine::GameObject::Create(prefix + names[i]);
        g->AddComponent<WakeOrder>();
        g->SetActive(false);
        *fields[i] = g;
      }
    };
    auto* a = engine::GameObject::Create("setA");
    a->SetActive(false);
    first = a->AddComponent<References>();
    startUp("a.", *first);
    auto* b = engine::GameObject::Create("setB");
    b->SetActive(false);
    second = b->AddComponent<References>();
    startUp("b.", *second);
  });
  EXPECT_FALSE(References::instance.registered());
  first->gameObject()->SetActive(true);
  second->gameObject()->SetActive(true);
  EXPECT_EQ(References::instance.registeredObject(), first);
  EXPECT_EQ(WakeOrder::log, (std::vector<std::string>{"a.gameController", "a.inGameUI", "a.aiController",
                                                       "a.generalBtn", "b.gameController", "b.inGameUI",
                                                       "b.aiController", "b.generalBtn"}));
}

}  // namespace
