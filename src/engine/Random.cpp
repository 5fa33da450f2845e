/*
 * Produces repeatable pseudo-random numbers from one shared state. Seeding replaces the whole
 * state and each draw advances it, so the order of calls decides the results. An empty integer
 * range consumes no draw.
 */
#include "engine/Random.h"

namespace engine {
namespace {
// xoshiro256** seeded through splitmix64: fast, portable and identical on every platform.
uint64_t g_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};

uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed(uint64_t s) {
  for (auto& v : g_state) v = splitmix(s);
}

uint64_t Random::next() {
  uint64_t* st = g_state;
  uint64_t result = rotl(st[1] * 5, 7) * 9;
  uint64_t t = st[1] << 17;
  st[2] ^= st[0];
  st[3] ^= st[1];
  st[1] ^= st[2];
  st[0] ^= st[3];
  st[2] ^= t;
  st[3] = rotl(st[3], 45);
  return result;
}

int Random::Range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  // Widened to 64 bits because the difference can overflow int, as from -2000000000 to 2000000000.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hiExclusive) - lo);
  return static_cast<int>(lo + static_cast<int64_t>(next() % span));
}

// Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
float Random::value() { return static_cast<float>(next() >> 40) / 16777216.0f; }

float Random::Range(float lo, float hi) {
  // Dividing by 2^24 - 1 instead lets t reach 1.
  float t = static_cast<float>(next() >> 40) / 16777215.0f;
  return lo + (hi - lo) * t;
}

}  // namespace engine
