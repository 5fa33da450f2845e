/*
 * Converts between calendar fields, text and a count of seconds since 1970-01-01 00:00:00, without
 * consulting a time zone except in systemNow. Arithmetic goes through the count: plusSeconds calls
 * toSeconds, adds, and lets fromSeconds rebuild the fields, so month ends and leap days carry by
 * themselves. Two helpers do the day-number work in opposite directions and must keep using the
 * same offset and March-based year. parse accepts what toString writes for valid fields and passes
 * its result through isValid before returning it.
 */
#include "platform/LocalDateTime.h"

#include <cstdio>
#include <ctime>
#include <limits>

namespace platform {
namespace {

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm), so
// differences never go through mktime and the local zone.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls last.
  y -= m <= 2;
  // Shifting negative years by 399 makes the division round down: year -1 gives era -1 and yoe
  // 399, which keeps yoe within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Five months from March hold 153 days, hence the fraction. 1 March gives 0 and 29 February
  // gives 337 + 28 = 365.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of daysFromCivil. Day 0 becomes 719468, so era 4, doe 135080, yoe 369 and doy 306; that
// gives mp 10 and d 1, hence January, and the year 369 + 1600 + 1 = 1970.
void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

// Reads exactly `width` decimal digits at `pos`.
bool readDigits(std::string_view text, std::size_t pos, std::size_t width, int& out) {
  if (pos + width > text.size()) return false;
  int value = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

}  // namespace

std::string LocalDateTime::toString() const {
  char buf[64];
  // A year beyond 9999 (a device clock set far ahead) keeps all its digits and a year before 0
  // its sign, so whatever is written parses back.
  const long long y = year;
  // The sign is printed apart from the magnitude so the padding applies to digits alone: year -5
  // reads "-0005". Negating as long long also holds for the smallest int.
  std::snprintf(buf, sizeof buf, "%s%04lld-%02d-%02d %02d:%02d:%02d", y < 0 ? "-" : "", y < 0 ? -y : y, month,
                day, hour, minute, second);
  return buf;
}

std::optional<LocalDateTime> LocalDateTime::parse(std::string_view text) {
  // YYYY-MM-DD?HH:MM:SS with '?' a space or 'T'; the year may have more than four digits (never
  // a leading zero then) and a minus sign.
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  // Everything after the year takes exactly 15 characters, so the length alone fixes the year's
  // width: 19 characters leave 4 digits. Ten digits are enough for any int and cannot overflow the
  // long long below.
  const std::size_t yearDigits = text.size() < 15 ? 0 : text.size() - 15;
  if (yearDigits < 4 || yearDigits > 10 || (yearDigits > 4 && text[0] == '0')) return std::nullopt;
  const std::size_t y = yearDigits;
  if (text[y] != '-' || text[y + 3] != '-' || (text[y + 6] != ' ' && text[y + 6] != 'T') || text[y + 9] != ':' ||
      text[y + 12] != ':')
    return std::nullopt;
  long long year = 0;
  for (std::size_t i = 0; i < y; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    year = year * 10 + (text[i] - '0');
  }
  if (negative) year = -year;
  if (year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max()) return std::nullopt;
  LocalDateTime t;
  t.year = static_cast<int>(year);
  if (!readDigits(text, y + 1, 2, t.month) || !readDigits(text, y + 4, 2, t.day) ||
      !readDigits(text, y + 7, 2, t.hour) || !readDigits(text, y + 10, 2, t.minute) ||
      !readDigits(text, y + 13, 2, t.second))
    return std::nullopt;
  if (!t.isValid()) return std::nullopt;
  return t;
}

bool LocalDateTime::isValid() const {
  // The month is tested before daysInMonth runs, because that function indexes its table with
  // month - 1 unchecked.
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) && hour >= 0 &&
         hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::int64_t LocalDateTime::toSeconds() const {
  const std::int64_t days =
      daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::fromSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // Division truncates towards zero, so times before 1970 need a borrow: -1 becomes day -1 with
  // 86399 seconds left, 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  LocalDateTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

LocalDateTime LocalDateTime::plusSeconds(std::int64_t seconds) const {
  return fromSeconds(toSeconds() + seconds);
}

LocalDateTime LocalDateTime::systemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  LocalDateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  // A leap second reads as the last ordinary second.
  t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return t;
}

}  // namespace platform
