#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A civil local date and time to the second, without a time zone.
struct LocalDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// Formats as "YYYY-MM-DD HH:MM:SS" (a year past 9999 with all its digits, one before 0 with a sign).
  std::string toString() const;
  /// Parses "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DDTHH:MM:SS" (and every text toString writes);
  /// none when malformed or out of range.
  static std::optional<LocalDateTime> parse(std::string_view text);
  /// Seconds since 1970-01-01 00:00:00 on the civil calendar (negative before it).
  std::int64_t toSeconds() const;
  /// The date-time that lies the given number of seconds after 1970-01-01 00:00:00.
  static LocalDateTime fromSeconds(std::int64_t seconds);
  /// This date-time moved by a number of seconds (negative moves back).
  LocalDateTime plusSeconds(std::int64_t seconds) const;
  /// True when every field is within its calendar range.
  bool isValid() const;
  /// The current local time of this machine.
  static LocalDateTime systemNow();

  /// Chronological order (fields compared from the year down).
  auto operator<=>(const LocalDateTime&) const = default;
};

}  // namespace platform
