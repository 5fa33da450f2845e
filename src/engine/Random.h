#pragma once
#include <cstdint>

namespace engine {

/// The engine's one random source; every draw of the game goes through it, so a seeded run repeats.
class Random {
 public:
  /// Restarts the sequence from a seed.
  static void seed(uint64_t s);
  /// An integer in [lo, hiExclusive); lo when the range is empty.
  static int Range(int lo, int hiExclusive);
  /// A float in [lo, hi].
  static float Range(float lo, float hi);
  /// A float in [0, 1).
  static float value();
  /// The next raw 64-bit draw.
  static uint64_t next();
};

}  // namespace engine
