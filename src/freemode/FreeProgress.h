#pragma once

namespace velmora::freemode {

/// The free mode's reads and writes of the coin balance and the completed-levels counter. While
/// the profile store is alive they go through it, so its cached values and the stored ones never
/// part; without it they go to the settings store directly. Keys and defaults are the free mode's.
class FreeProgress {
 public:
  /// The coin balance ("coins"), `fallback` when the key is absent.
  static int coins(int fallback);
  /// Sets the coin balance to an absolute value.
  static void setCoins(int value);
  /// Whether "coins" was ever written.
  static bool hasCoins();
  /// Sets "levelsCompleted".
  static void setLevelsCompleted(int value);
};

}  // namespace velmora::freemode
