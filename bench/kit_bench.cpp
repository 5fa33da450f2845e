// The panel kit: copying a row of twelve item buttons from the kit's item slot template (what
// the wardrobe does for each category it opens), and building one from scratch for comparison.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "scenes/kit/Kit.h"

namespace {

using engine::GameObject;
using namespace velmora;

constexpr int kItems = 12;

struct KitScene {
  engine::World world;
  kit::ItemSlotHandles slot;
  kit::ScrollListHandles list;

  KitScene() {
    world.registerScene("Bench", [this](engine::Scene&) {
      GameObject* ui = kit::screen("Canvas");
      list = kit::scrollList(ui, "Items", kit::Place::at(kit::kBottom, {1080, 240}), {.horizontal = true});
      // The template sits outside the list and stays hidden, as a wardrobe's does.
      slot = kit::itemSlot(ui, "ItemTemplate", kit::Place::sized({}));
      kit::showItemSlot(slot, {.icon = "icons/dress/00", .locked = true, .price = 250});
      slot.button->onClick.add("Wardrobe.OnClickItem", {0});
      slot.button->gameObject()->SetActive(false);
    });
    world.loadSceneNow("Bench");
    world.step(1.0 / 60);
  }

  void clearRow() {
    GameObject* content = list.content.get();
    for (size_t i = 0; i < content->childCount(); ++i) world.Destroy(content->child(i));
    world.step(1.0 / 60);  // destroys happen at the end of the frame
  }
};

// Copies the template twelve times into the list's content, names each copy and shows its item.
void BM_CopyItemSlotRow12(benchmark::State& state) {
  KitScene scene;
  GameObject* content = scene.list.content.get();
  GameObject* tmpl = scene.slot.button->gameObject();
  for (auto _ : state) {
    for (int i = 0; i < kItems; ++i) {
      GameObject* copy = scene.world.Instantiate(tmpl, content);
      copy->name = "Item" + std::to_string(i);
      kit::showItemSlot(kit::itemSlotHandles(copy), {.icon = "icons/dress/00", .locked = i % 2 == 0, .price = 250});
      copy->SetActive(true);
    }
    benchmark::DoNotOptimize(content->childCount());
    state.PauseTiming();
    scene.clearRow();
    state.ResumeTiming();
  }
  state.counters["items"] = kItems;
}
BENCHMARK(BM_CopyItemSlotRow12)->Unit(benchmark::kMicrosecond);

// The same row built afresh by the kit (no template), for comparison.
void BM_BuildItemSlotRow12(benchmark::State& state) {
  KitScene scene;
  GameObject* content = scene.list.content.get();
  for (auto _ : state) {
    for (int i = 0; i < kItems; ++i) {
      kit::ItemSlotHandles h = kit::itemSlot(content, "Item" + std::to_string(i), kit::Place::sized({}));
      kit::showItemSlot(h, {.icon = "icons/dress/00", .locked = i % 2 == 0, .price = 250});
    }
    benchmark::DoNotOptimize(content->childCount());
    state.PauseTiming();
    scene.clearRow();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildItemSlotRow12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
