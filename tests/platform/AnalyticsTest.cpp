/*
 * Checks two event sinks: one batches JSON lines into analytics.jsonl, the other keeps events in
 * memory and can forward them to an inner sink. The file sink is flushed, destroyed and reopened
 * on the same folder, and its output is parsed back. A fixed injected clock makes the time field
 * exactly comparable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "PlatformTestSupport.h"
#include "platform/JsonlAnalytics.h"
#include "platform/RecordingAnalytics.h"

using platform::JsonlAnalytics;
using platform::LocalDateTime;
using platform::RecordingAnalytics;
using platform_test::TempDir;

namespace {

// A file that does not exist yet gives an empty list, and a line that is not valid JSON throws out
// of parse and fails the test.
std::vector<nlohmann::json> readLines(const std::string& path) {
  std::vector<nlohmann::json> result;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) result.push_back(nlohmann::json::parse(line));
  return result;
}

}  // namespace

TEST(JsonlAnalytics, WritesOneObjectPerEventWhenFlushed) {
  TempDir dir;
  const auto when = *LocalDateTime::parse("2024-03-04 05:06:07");
  std::string session;
  {
    JsonlAnalytics analytics(dir.str(), [&] { return when; });
    // Copied out because the comparison below happens after the object is gone.
    session = analytics.session();
    analytics.levelStart("level_7");
    analytics.custom("button_3");
    EXPECT_TRUE(readLines(analytics.path()).empty()) << "events are batched until the flush";
    analytics.flush();
    analytics.levelComplete("level_7");
    analytics.levelFail("level_\"quoted\"\n");
    // A lone 0xFF byte is not valid UTF-8, so it is expected back as U+FFFD, the bytes EF BF BD.
    analytics.custom(std::string("bad \xff byte"));
  }  // the last batch is flushed on destruction

  const auto lines = readLines((dir.path() / "analytics.jsonl").string());
  ASSERT_EQ(lines.size(), 5u);
  const std::pair<const char*, const char*> expected[] = {
      {"level_start", "level_7"},     {"custom", "button_3"}, {"level_complete", "level_7"},
      {"level_fail", "level_\"quoted\"\n"}, {"custom", "bad \xEF\xBF\xBD byte"},
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i]["kind"], expected[i].first);
    EXPECT_EQ(lines[i]["name"], expected[i].second);
    EXPECT_EQ(lines[i]["time"], "2024-03-04T05:06:07");
    EXPECT_EQ(lines[i]["session"], session);
  }

  // A second run appends under its own session.
  {
    JsonlAnalytics again(dir.str(), [&] { return when; });
    EXPECT_NE(again.session(), session);
    again.custom("panel");
  }
  // Five lines from the first run plus one from the second: reopening must not truncate.
  EXPECT_EQ(readLines((dir.path() / "analytics.jsonl").string()).size(), 6u);
}

TEST(RecordingAnalytics, RecordsInOrderAndForwards) {
  RecordingAnalytics inner;
  RecordingAnalytics recorder(&inner);
  EXPECT_EQ(recorder.last(), "");
  recorder.custom("panel");
  recorder.levelStart("level_");
  EXPECT_EQ(recorder.last(), "level_start:level_");
  recorder.custom("panel");
  EXPECT_EQ(recorder.last(), "custom:panel");
  EXPECT_EQ(recorder.count("custom", "panel"), 2);
  // Kind and name must both match, so "panel" under another kind counts zero.
  EXPECT_EQ(recorder.count("level_start", "panel"), 0);
  ASSERT_EQ(inner.events().size(), 3u);
  EXPECT_EQ(inner.events()[1].kind, "level_start");
  recorder.levelComplete("a");
  recorder.levelFail("b");
  EXPECT_EQ(inner.last(), "level_fail:b");
}
