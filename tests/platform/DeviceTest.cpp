/*
 * Checks civil date-time parsing, printing and second arithmetic, then the device object that
 * builds its clock on them. Text goes through parse and toString and must come back unchanged
 * apart from the separator. The device tests inject a time source held in a local variable, so the
 * clock moves by exact amounts without waiting.
 */
#include <gtest/gtest.h>

#include "platform/LocalDateTime.h"
#include "platform/SystemDevice.h"

using platform::LocalDateTime;
using platform::SystemDevice;

// Fields have fixed widths and are range-checked against the real month length, so 1900 has no 29
// February but 2000 does. Trailing characters and doubled spaces are refused too.
TEST(LocalDateTime, ParsesBothFormsAndRejectsMalformedText) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"2024-02-29 23:59:59", true},  {"2024-02-29T00:00:00", true}, {"1999-12-31 12:00:00", true},
      {"2023-02-29 10:00:00", false},  // not a leap year
      {"1900-02-29 10:00:00", false},  {"2000-02-29 10:00:00", true},
      {"2024-13-01 00:00:00", false},  {"2024-04-31 00:00:00", false}, {"2024-01-01 24:00:00", false},
      {"2024-01-01 00:60:00", false},  {"2024-01-01 00:00:60", false}, {"2024-1-01 00:00:00", false},
      {"2024-01-01  00:00:0", false},  {"2024-01-01 00:00:00Z", false}, {"", false},
      {"2024/01/01 00:00:00", false},  {"+024-01-01 00:00:00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = LocalDateTime::parse(c.text);
    ASSERT_EQ(parsed.has_value(), c.ok);
    if (!c.ok) continue;
    std::string expected = c.text;
    // Index 10 is the separator after a ten-character date. Both input forms print with a space,
    // so the T form is normalised before comparing.
    expected[10] = ' ';
    EXPECT_EQ(parsed->toString(), expected);
  }
}

TEST(LocalDateTime, SecondsArithmeticFollowsTheCivilCalendar) {
  const auto t = *LocalDateTime::parse("2024-02-28 23:59:30");
  EXPECT_EQ(t.plusSeconds(30).toString(), "2024-02-29 00:00:00");
  // 30 seconds reach midnight on the leap day, and one more full day reaches 1 March.
  EXPECT_EQ(t.plusSeconds(86400 + 30).toString(), "2024-03-01 00:00:00");
  // Going back 365 days from 28 February 2024 does not cross a leap day, so the date stays the
  // same.
  EXPECT_EQ(t.plusSeconds(-86400 * 365).toString(), "2023-02-28 23:59:30");
  // A default value is the epoch, 1970-01-01 00:00:00; the second before it is -1, so negative
  // counts must round towards earlier dates.
  EXPECT_EQ(LocalDateTime{}.toSeconds(), 0);
  EXPECT_EQ(LocalDateTime::parse("1969-12-31 23:59:59")->toSeconds(), -1);
  EXPECT_EQ(LocalDateTime::fromSeconds(-1).toString(), "1969-12-31 23:59:59");
  const auto a = *LocalDateTime::parse("2024-12-31 23:00:00");
  const auto b = *LocalDateTime::parse("2025-01-01 01:00:00");
  EXPECT_EQ(b.toSeconds() - a.toSeconds(), 7200);
  EXPECT_LT(a, b);
  EXPECT_EQ(LocalDateTime::fromSeconds(b.toSeconds()), b);
}

TEST(LocalDateTime, EveryWrittenDateReadsBack) {
  // A device clock set far ahead or far back must not write a date the parser refuses.
  const char* const texts[] = {"9999-12-31 23:59:59", "10000-01-01 00:00:00", "2147483647-12-31 23:59:59",
                               "0000-01-01 00:00:00", "-0001-12-31 23:59:59", "-2147483648-01-01 00:00:00"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const auto parsed = LocalDateTime::parse(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->toString(), text);
  }
  // One second later the year is 10000, so the printed text is a character longer and must still
  // parse.
  const auto past9999 = LocalDateTime::parse("9999-12-31 23:59:59")->plusSeconds(1);
  EXPECT_EQ(LocalDateTime::parse(past9999.toString()), past9999);
  // Refused in turn: a zero-padded long year, too many digits, a double sign, a negative year of
  // three digits, and a year one above the 32-bit maximum.
  for (const char* bad : {"010000-01-01 00:00:00", "12345678901-01-01 00:00:00", "--001-01-01 00:00:00",
                          "-001-01-01 00:00:00", "2147483648-01-01 00:00:00"})
    EXPECT_FALSE(LocalDateTime::parse(bad).has_value()) << bad;
}

TEST(SystemDevice, AnOverriddenClockRunsOnWithItsTimeSourceAndShifts) {
  double seconds = 100.0;
  SystemDevice device;
  device.setTimeSource([&] { return seconds; });
  device.overrideClock(*LocalDateTime::parse("2024-05-01 10:00:00"));
  EXPECT_EQ(device.now().toString(), "2024-05-01 10:00:00");
  // The source has advanced 61.5 s since the override, which gives 10:01:01.5; the civil reading
  // cuts the fraction instead of rounding.
  seconds += 61.5;
  EXPECT_EQ(device.now().toString(), "2024-05-01 10:01:01");
  // The precise reading keeps the half second the civil one drops.
  EXPECT_DOUBLE_EQ(device.nowSeconds() - static_cast<double>(device.now().toSeconds()), 0.5);
  device.shiftClock(3600);
  EXPECT_EQ(device.now().toString(), "2024-05-01 11:01:01");

  // Swapping the time source does not make the clock jump.
  double other = 5.0;
  device.setTimeSource([&] { return other; });
  EXPECT_EQ(device.now().toString(), "2024-05-01 11:01:01");
  // The half second left from before the swap is still carried: 11:01:01.5 plus 0.5 gives
  // 11:01:02.
  other += 0.5;
  EXPECT_EQ(device.now().toString(), "2024-05-01 11:01:02");
}

TEST(SystemDevice, OverridesReplaceTheReadings) {
  SystemDevice device;
  EXPECT_GT(device.memoryMB(), 0);
  device.overrideMemoryMB(512);
  EXPECT_EQ(device.memoryMB(), 512);
  device.overrideOnline(false);
  EXPECT_FALSE(device.isOnline());
  device.overrideOnline(true);
  EXPECT_TRUE(device.isOnline());

  device.setURLOpeningEnabled(false);
  // With opening disabled a well-formed address still reports success. The one with a line break
  // reports failure, yet both are recorded as requested.
  EXPECT_TRUE(device.openURL("https://example.com/store"));
  EXPECT_FALSE(device.openURL("https://example.com/\nrm -rf"));
  ASSERT_EQ(device.requestedURLs().size(), 2u);
  EXPECT_EQ(device.requestedURLs()[0], "https://example.com/store");

  EXPECT_FALSE(device.quitRequested());
  device.quit();
  EXPECT_TRUE(device.quitRequested());
}
