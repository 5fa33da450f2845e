// A dragged tool lands on the pointer, also the sponge drawn half turned; letting go hands the
// tool to its callback, and a tool without one just stops.
#include "freemode/DragAndDrop.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/support/GameFixture.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {
namespace {

using engine::GameObject;

class DragAndDropTest : public GameFixture {
 protected:
  DragAndDrop* tool(const std::string& kind, float rotation) {
    DragAndDrop* d = nullptr;
    load("Drag" + kind, [&] {
      GameObject* ui = kit::screen("Canvas");
      GameObject* go = GameObject::Create("Tool", ui);
      go->transform().setRect({0.5f, 0.5f}, {100, 50}, {60, 60});
      go->transform().localRotation = rotation;
      d = go->AddComponent<DragAndDrop>();
      d->foundation = kind;
    });
    return d;
  }
};

TEST_F(DragAndDropTest, ToolsLandOnThePointer) {
  struct Case { const char* kind; float rotation; };
  for (Case c : {Case{"", 0}, Case{"foundation", 180}}) {
    DragAndDrop* d = tool(c.kind, c.rotation);
    d->follow({700, 300});
    const engine::Vec2 at = d->transform().worldPosition();
    EXPECT_NEAR(at.x, 700, 0.01) << c.kind;
    EXPECT_NEAR(at.y, 300, 0.01) << c.kind;
  }
}

TEST_F(DragAndDropTest, LettingGoCallsTheCallbackOnlyWhenOneIsSet) {
  DragAndDrop* d = tool("", 0);
  d->onPointerDown({});
  EXPECT_TRUE(d->isDragging);
  d->onPointerUp({});
  EXPECT_FALSE(d->isDragging);
  DragAndDrop* seen = nullptr;
  d->dragEndedCallback = [&](DragAndDrop* t) { seen = t; };
  d->onPointerDown({});
  d->onPointerUp({});
  EXPECT_EQ(seen, d);
}

}  // namespace
}  // namespace velmora::freemode
