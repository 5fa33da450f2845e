/*
 * Checks that JSON text is either parsed or refused with a message that names the fault, and that
 * values are shortened for use in messages. Parsing returns an optional and fills the caller's
 * error text on refusal, so each refusal here is followed by a look at that same string.
 */
#include "engine/assets/JsonAsset.h"

#include <gtest/gtest.h>

using engine::describeJsonValue;
using engine::jsonExcerpt;
using engine::parseJsonAsset;

namespace {

std::string nested(int depth, const char* open = "[", const char* close = "]") {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

}  // namespace

TEST(JsonAsset, NestingUpToTheLimitParsesAndOneLevelMoreIsRefusedWithItsPlace) {
  std::string error;
  EXPECT_TRUE(parseJsonAsset(nested(engine::kMaxJsonDepth), error).has_value()) << error;
  EXPECT_FALSE(parseJsonAsset(nested(engine::kMaxJsonDepth + 1), error).has_value());
  EXPECT_EQ(error, "parse error at line 1, column 65: lists and objects nested deeper than 64 levels");

  // Objects count as lists do, brackets inside texts do not, and the place is found across lines.
  std::string mixed = "{\"a\": \"[[[[\",\n \"b\":";
  for (int i = 0; i < 64; ++i) mixed += "{\"k\":[";
  EXPECT_FALSE(parseJsonAsset(mixed + "1", error).has_value());
  EXPECT_EQ(error, "parse error at line 2, column 197: lists and objects nested deeper than 64 levels");

  // A hostile file: far too deep to walk or print recursively.
  EXPECT_FALSE(parseJsonAsset(nested(200000), error).has_value());
  EXPECT_NE(error.find("nested deeper than 64"), std::string::npos);

  EXPECT_FALSE(parseJsonAsset("{\"a\": }", error).has_value());
  // Finding the prefix at position 0 pins the place but leaves the parser's own wording after it
  // free.
  EXPECT_EQ(error.rfind("parse error at line 1, column 7: ", 0), 0u) << error;

  // A number past the range of a double is refused, not thrown past the loader.
  EXPECT_FALSE(parseJsonAsset("{\"a\": [177e2700]}", error).has_value());
  EXPECT_EQ(error, "number overflow parsing '177e2700'");
}

TEST(JsonAsset, ValuesAreDescribedByTypeAndABoundedExcerpt) {
  const nlohmann::json huge = std::string(1 << 20, 'x');
  struct Case {
    nlohmann::json value;
    std::string expected;
  };
  const Case cases[] = {
      {nullptr, "null"},
      {true, "true"},
      {1.5, "number 1.5"},
      {-7, "number -7"},
      {"abc", "text \"abc\""},
      {huge, "text \"" + std::string(39, 'x') + "..."},
      {nlohmann::json::array({1, 2}), "a list"},
      {nlohmann::json::object(), "an object"},
  };
  for (const Case& c : cases) EXPECT_EQ(describeJsonValue(c.value), c.expected);

  std::string error;
  const auto deep = parseJsonAsset(nested(64), error);
  ASSERT_TRUE(deep.has_value());
  EXPECT_EQ(jsonExcerpt(*deep, 10), "[[[[[[[[[[...");
  EXPECT_EQ(jsonExcerpt(nlohmann::json::parse(R"({"a":[1,"b"],"c":null})")), R"({"a":[1,"b"],"c":null})");
}
