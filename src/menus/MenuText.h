#pragma once
#include <optional>
#include <string>

namespace velmora {

/// Text and stored-value helpers shared by the menu panels.
struct MenuText {
  /// An offer's progress: the stored counter, a slash and the target, no spaces ("3/10").
  static std::string counter(int count, int target);
  /// Text safe to show: invalid UTF-8 bytes become U+FFFD and a text longer than maxChars code
  /// points keeps maxChars - 1 of them and an ellipsis (0 keeps every character).
  static std::string display(const std::string& raw, size_t maxChars);
  /// The day of the month stored under key, or none when it is absent, not an int or out of 1..31.
  static std::optional<int> storedDay(const std::string& key);
  /// Today's day of the month on the device's local clock.
  static int today();
};

}  // namespace velmora
