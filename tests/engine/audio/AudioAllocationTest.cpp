#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/WavStream.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/AudioTestSupport.h"

// Counts heap allocations of this thread while counting is switched on. The replacement
// operators serve the whole test binary, so they only count, never change behaviour, and count
// nothing unless a test asks for it.
namespace {
thread_local bool g_counting = false;
thread_local long g_allocations = 0;
thread_local long g_frees = 0;

void release(void* p) noexcept {
  if (g_counting && p) ++g_frees;
  std::free(p);
}

void* allocate(std::size_t n) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_allocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_allocations;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

using namespace engine;

namespace {

/// Counts the allocations made while fn runs (and the frees, in g_frees).
template <class F>
long allocationsDuring(F&& fn) {
  g_allocations = 0;
  g_frees = 0;
  g_counting = true;
  fn();
  g_counting = false;
  return g_allocations;
}

TEST(AudioAllocation, CounterSeesAllocations) {
  int seen = 0;
  long n = allocationsDuring([&] {
    auto p = std::make_unique<int>(5);
    seen = *p;
  });
  EXPECT_EQ(seen, 5);
  EXPECT_EQ(n, 1);
}

TEST(AudioAllocation, PlayingASoundAllocatesNothing) {
  AudioDevice::setCurrent(std::make_unique<SilentAudio>());
  World world;
  world.registerScene("Sound", [](Scene&) {});
  ASSERT_TRUE(world.loadSceneNow("Sound"));
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  // A name past the short-string buffer, so copying it into the history would allocate.
  source->clip = AudioClip::load(audiotest::writeClip("ItemClickSound_long_name.wav", 0.05));
  ASSERT_TRUE(source->clip);
  source->Play();
  world.step(1.0 / 60);

  // Thousands of plays cross the history's capacity, so its recycling is measured too.
  long n = allocationsDuring([&] {
    for (int i = 0; i < 5000; ++i) {
      source->Play();
      source->setVolume(0.5f);
      if (i % 3 == 0) source->Stop();
      AudioDevice::current().advance(0.01);
    }
  });
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(AudioDevice::current().history().empty());
  EXPECT_EQ(AudioDevice::current().history().back().clip, "ItemClickSound_long_name");
  AudioDevice::setCurrent(nullptr);
}

TEST(AudioAllocation, MixingNeitherAllocatesNorFrees) {
  AudioMixer mixer;
  // The mixer holds the only share of these samples, so a channel that let go of them as it
  // ended would free them on the audio thread.
  mixer.play(std::make_shared<const std::vector<int16_t>>(300, 1000), 1, false);
  const int looped = mixer.play(std::make_shared<const std::vector<int16_t>>(100, 500), 1, true);
  mixer.setVolume(looped, 0.5f);
  std::string err;
  auto stream = WavStream::open(audiotest::writeClip("alloc_stream.wav", 0.5), false, err);
  ASSERT_TRUE(stream) << err;
  mixer.playStream(stream.get(), 1);
  std::vector<int16_t> out(1024);
  long n = allocationsDuring([&] {
    for (int i = 0; i < 40; ++i) mixer.pull(out.data(), out.size());
  });
  EXPECT_EQ(n, 0);
  EXPECT_EQ(g_frees, 0);
  EXPECT_TRUE(mixer.isPlaying(looped));
  EXPECT_FALSE(mixer.streamPlaying());  // the half second ran out on the way
}

}  // namespace
