#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/Token.h"

namespace app {

/// A scenario line split into words: blanks separate, "double quotes" group, `#` outside quotes
/// starts a comment. Inside quotes `\"` and `\\` stand for `"` and `\`.
struct TokenizedLine {
  std::vector<Token> tokens;
  size_t end = 0;  ///< where the comment starts, or the line's length
};

/// Splits a line; false with a message (an unterminated quote) in error.
bool tokenize(const std::string& line, TokenizedLine& out, std::string& error);

/// The value of an `expect`: the rest of the line from token `from` on, without the comment and
/// surrounding blanks; a single quoted word gives its unquoted text.
std::string restOfLine(const std::string& line, const TokenizedLine& tl, size_t from);

/// The comparison operators of `expect`.
enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

/// The operator spelled by text (`==`, `!=`, `<`, `<=`, `>`, `>=`, `contains`), or none.
std::optional<CompareOp> parseCompareOp(const std::string& text);

/// Reads text as a number in C notation (digits, sign, point, exponent); none for anything else.
std::optional<double> readNumber(const std::string& text);

/// Compares actual with expected: as numbers (equal within a relative 1e-6) when both read as
/// numbers, otherwise as text; `contains` always compares text.
bool compareValues(const std::string& actual, CompareOp op, const std::string& expected);

}  // namespace app
