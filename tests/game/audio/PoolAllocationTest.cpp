// Playing a sound through a controller's pool allocates nothing: sources are made when the
// scene starts and a play only starts one of them.
#include <cstdlib>
#include <new>

#include "audio/SoundControllers.h"
#include "game/support/GameFixture.h"

namespace {
thread_local bool g_counting = false;
thread_local long g_allocations = 0;
}  // namespace

// Every form is replaced, so memory from any of them is released by the matching free.
namespace {
void* countedMalloc(std::size_t n) noexcept {
  if (g_counting) ++g_allocations;
  return std::malloc(n ? n : 1);
}
void* countedAllocate(std::size_t n) {
  if (void* p = countedMalloc(n)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return countedAllocate(n); }
void* operator new[](std::size_t n) { return countedAllocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return countedMalloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return countedMalloc(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace velmora;

class PoolAllocationTest : public GameFixture {};

TEST_F(PoolAllocationTest, PlayingFromAPoolAllocatesNothing) {
  GameplaySoundController* c = nullptr;
  load("Game1", [&] {
    c = engine::GameObject::Create("sound")->AddComponent<GameplaySoundController>();
    GameAudioPool p;
    p.type = GameplayAudioLibrary::ItemClickSound;
    for (const char* f : {"ItemClickSound_1.wav", "ItemClickSound_2.wav", "ItemClickSound_3.wav"})
      p.clips.push_back(engine::AudioClip::load(std::string(VELMORA_ASSET_DIR) + "/sounds/" + f));
    p.minInterval = 0.0f;
    c->pool.push_back(p);
  });
  seconds(0.2);
  c->playFromPool(GameplayAudioLibrary::ItemClickSound);  // warm up
  frames(1);
  long before = g_allocations;
  int played = static_cast<int>(engine::AudioDevice::current().history().size());
  for (int i = 0; i < 50; ++i) {
    frames(1);  // a later clock, so every play passes the interval
    g_counting = true;
    c->playFromPool(GameplayAudioLibrary::ItemClickSound);
    g_counting = false;
  }
  EXPECT_EQ(g_allocations - before, 0);
  EXPECT_EQ(static_cast<int>(engine::AudioDevice::current().history().size()) - played, 50);
  // The counter does see allocations, so a zero above means something.
  g_counting = true;
  auto* probe = new int(1);
  g_counting = false;
  delete probe;
  EXPECT_EQ(g_allocations - before, 1);
}

}  // namespace
