/*
 * Splits scenario lines into words and evaluates the comparisons they express. tokenize records
 * the offset of each word and the place where the comment starts; restOfLine cuts the original
 * text by those positions, so it must be given the same line that was tokenized. parseCompareOp
 * yields the operator for compareValues, which asks readNumber about both sides to choose between
 * numeric and text order.
 */
#include "app/ScenarioSyntax.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace app {
namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

bool tokenize(const std::string& line, TokenizedLine& out, std::string& error) {
  out = TokenizedLine{};
  out.end = line.size();
  size_t i = 0;
  while (i < line.size()) {
    if (isBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') {
      out.end = i;
      break;
    }
    Token t;
    t.offset = i;
    // A word runs to the next blank or comment outside quotes; quoted parts join the word.
    while (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
      if (line[i] != '"') {
        t.text += line[i++];
        continue;
      }
      // Quotes may open in the middle of a word: ab"c d"e is the single word abc de. An empty pair
      // still yields a token, with empty text.
      t.quoted = true;
      size_t open = i++;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i];
        // A backslash before any other character is ordinary text, so \n in quotes stays two
        // characters.
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          t.text += line[i + 1];
          i += 2;
          continue;
        }
        ++i;
        if (c == '"') {
          closed = true;
          break;
        }
        t.text += c;
      }
      if (!closed) {
        error = "unterminated quote starting at column " + std::to_string(open + 1);
        return false;
      }
    }
    out.tokens.push_back(std::move(t));
  }
  return true;
}

std::string restOfLine(const std::string& line, const TokenizedLine& tl, size_t from) {
  if (from >= tl.tokens.size()) return "";
  if (from + 1 == tl.tokens.size() && tl.tokens[from].quoted) return tl.tokens[from].text;
  // The slice comes from the raw line, so it keeps quotes, escapes and inner spacing: the value "a
  // b" c comes back with its quotes.
  size_t begin = tl.tokens[from].offset;
  size_t end = tl.end;
  while (end > begin && isBlank(line[end - 1])) --end;
  return line.substr(begin, end - begin);
}

std::optional<CompareOp> parseCompareOp(const std::string& text) {
  if (text == "==") return CompareOp::Equal;
  if (text == "!=") return CompareOp::NotEqual;
  if (text == "<") return CompareOp::Less;
  if (text == "<=") return CompareOp::LessEqual;
  if (text == ">") return CompareOp::Greater;
  if (text == ">=") return CompareOp::GreaterEqual;
  if (text == "contains") return CompareOp::Contains;
  return std::nullopt;
}

std::optional<double> readNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // Words such as "inf" or "nan" stay text: only plain decimal notation counts as a number.
  const char first = text[0];
  if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+' || first == '.'))
    return std::nullopt;
  // from_chars accepts a leading minus but no plus, so the plus is skipped here; the next check
  // then refuses a lone + and a double sign such as +-5.
  const char* b = text.data() + (first == '+' ? 1 : 0);
  const char* e = text.data() + text.size();
  if (b == e || !(std::isdigit(static_cast<unsigned char>(*b)) || *b == '.' || (*b == '-' && first != '+')))
    return std::nullopt;
  double d = 0;
  auto r = std::from_chars(b, e, d, std::chars_format::general);
  // The whole text must be consumed, so 12px is not a number, and neither is 1e999, which
  // overflows a double.
  if (r.ec != std::errc() || r.ptr != e || !std::isfinite(d)) return std::nullopt;
  return d;
}

bool compareValues(const std::string& actual, CompareOp op, const std::string& expected) {
  if (op == CompareOp::Contains) return actual.find(expected) != std::string::npos;
  auto a = readNumber(actual);
  auto b = readNumber(expected);
  int order = 0;  // -1: actual before expected, 0: equal, 1: after
  if (a && b) {
    // A 32-bit float read back as decimal differs from the decimal it was set from in the last
    // digits, so equality allows a relative 1e-6.
    const double scale = std::max(std::fabs(*a), std::fabs(*b));
    // For 100 the tolerance is 0.0001, so 100.00005 counts as equal and is neither less nor
    // greater. Zero has no such margin against other values: 0 and 1e-9 differ.
    if (std::fabs(*a - *b) <= 1e-6 * scale) order = 0;
    else order = *a < *b ? -1 : 1;
  } else {
    // One side that is not a number is enough to get here, and then 10 sorts before 9a because 1
    // precedes 9.
    int c = actual.compare(expected);
    order = c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  switch (op) {
    case CompareOp::Equal: return order == 0;
    case CompareOp::NotEqual: return order != 0;
    case CompareOp::Less: return order < 0;
    case CompareOp::LessEqual: return order <= 0;
    case CompareOp::Greater: return order > 0;
    case CompareOp::GreaterEqual: return order >= 0;
    case CompareOp::Contains: break;
  }
  return false;
}

}  // namespace app
