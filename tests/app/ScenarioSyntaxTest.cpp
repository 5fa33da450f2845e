/*
 * Checks how a scenario line is split into words and how an expect line compares two values. Both
 * are tested as plain functions on strings, without a game. tokenize records the words that
 * restOfLine later uses to find where the free text of a line begins.
 */
#include <gtest/gtest.h>

#include "app/ScenarioSyntax.h"

namespace {

using app::CompareOp;

std::vector<std::string> texts(const app::TokenizedLine& tl) {
  std::vector<std::string> out;
  for (auto& t : tl.tokens) out.push_back(t.text);
  return out;
}

TEST(ScenarioTokenizer, SplitsOnBlanksGroupsQuotesAndDropsComments) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  // Quotes can open in the middle of a word, and an empty pair still yields a word. Inside them a
  // backslash escapes a quote or another backslash and otherwise stays as it is. A # outside
  // quotes starts a comment even right after a word, so 3# gives 3.
  const std::vector<Case> cases = {
      {"", {}},
      {"   \t ", {}},
      {"# only a comment", {}},
      {"frames 10", {"frames", "10"}},
      {"  wait\t0.5  ", {"wait", "0.5"}},
      {"type Form.name \"Anna Maria\"", {"type", "Form.name", "Anna Maria"}},
      {"set pref.string k \"a # not a comment\" # a comment", {"set", "pref.string", "k", "a # not a comment"}},
      {"frames 3# trailing", {"frames", "3"}},
      {"call A.b \"\"", {"call", "A.b", ""}},
      {"say pre\"fix suf\"fix", {"say", "prefix suffix"}},
      {"say \"quote \\\" and \\\\ slash\"", {"say", "quote \" and \\ slash"}},
      {"say \"back\\slash\"", {"say", "back\\slash"}},
  };
  for (const Case& c : cases) {
    app::TokenizedLine tl;
    std::string error;
    ASSERT_TRUE(app::tokenize(c.line, tl, error)) << c.line << ": " << error;
    EXPECT_EQ(texts(tl), c.words) << c.line;
  }
}

TEST(ScenarioTokenizer, UnterminatedQuoteIsAnErrorNamingItsColumn) {
  app::TokenizedLine tl;
  std::string error;
  EXPECT_FALSE(app::tokenize("type A.b \"open # and on", tl, error));
  EXPECT_NE(error.find("unterminated quote"), std::string::npos);
  // Columns count from 1 and point at the opening quote: type, a blank, A.b and another blank fill
  // columns 1 to 9.
  EXPECT_NE(error.find("column 10"), std::string::npos) << error;
}

TEST(ScenarioTokenizer, RestOfLineKeepsInnerBlanksAndStripsComment) {
  const std::string line = "expect Label.text.text == Hello   big world   # greeting";
  app::TokenizedLine tl;
  std::string error;
  ASSERT_TRUE(app::tokenize(line, tl, error));
  // Index 3 is the first word after the subject and operator. The text comes from the line itself,
  // since joining the words would lose the run of three blanks. An index past the last word, such
  // as 9, gives an empty string.
  EXPECT_EQ(app::restOfLine(line, tl, 3), "Hello   big world");
  const std::string quoted = "expect Label.text.text == \"  padded  \"";
  ASSERT_TRUE(app::tokenize(quoted, tl, error));
  EXPECT_EQ(app::restOfLine(quoted, tl, 3), "  padded  ");
  EXPECT_EQ(app::restOfLine(quoted, tl, 9), "");
}

TEST(ScenarioCompare, NumbersWhenBothReadAsNumbersElseText) {
  struct Case {
    std::string actual;
    const char* op;
    std::string expected;
    bool result;
  };
  // Numbers are equal within a relative 1e-6. At 100000000 that allows a difference of about 100,
  // so 1 passes; at 1000000 it allows about 1, so 2 does not. If either side is not a plain
  // number, as with +-5 or inf, both are compared as text.
  const std::vector<Case> cases = {
      {"1", "==", "1.0", true},
      {"1", "==", "1.5", false},
      {"-0", "==", "0", true},
      {"0.1", "==", "0.100000001", true},        // a float read back as decimal
      {"3.4028235e+38", "==", "3.4028235e38", true},
      {"1000000", "==", "1000002", false},       // beyond a relative 1e-6
      {"+5", "==", "5", true},
      {"+-5", "==", "-5", false},
      {"100000000", "==", "100000001", true},
      {"0.30000001", "!=", "0.3", false},
      {"0.31", "!=", "0.3", true},
      {"10", ">", "9", true},                    // numbers, not text ("10" < "9" as text)
      {"10", "<", "9", false},
      {"2", "<=", "2.0000000001", true},
      {"2", ">=", "2", true},
      {"abc", "<", "abd", true},                 // text order
      {"true", "==", "1", false},                // booleans read as words
      {"true", "==", "true", true},
      {"Beach", "==", "Beach", true},
      {"Beach", "!=", "beach", true},
      {"inf", "==", "inf", true},                // words, compared as text
      {"12", "==", "12abc", false},
      {"", "==", "", true},
      {"", "==", "0", false},
      {"Level 12 done", "contains", "12", true},
      {"1.5", "contains", "1.50", false},        // contains compares text even for numbers
      {"abc", "contains", "", true},
  };
  for (const Case& c : cases) {
    auto op = app::parseCompareOp(c.op);
    ASSERT_TRUE(op) << c.op;
    EXPECT_EQ(app::compareValues(c.actual, *op, c.expected), c.result)
        << "'" << c.actual << "' " << c.op << " '" << c.expected << "'";
  }
  EXPECT_FALSE(app::parseCompareOp("=~"));
  EXPECT_FALSE(app::parseCompareOp("="));
}

}  // namespace
