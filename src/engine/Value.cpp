/*
 * Converts a Value to text or to a number and parses text back, using to_chars and from_chars for
 * the numeric text so that the locale plays no part.
 */
#include "engine/Value.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string valueToString(const Value& v) {
  if (std::holds_alternative<std::monostate>(v)) return "none";
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) {
    // Shortest text that reads back as the same float, never locale dependent.
    char buf[64];
    // A whole float loses its type here: 2.0f is written as "2", which parseValue reads back as an
    // int.
    auto r = std::to_chars(buf, buf + sizeof buf, *f);
    return std::string(buf, r.ptr);
  }
  return std::get<std::string>(v);
}

std::optional<double> valueToNumber(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* s = std::get_if<std::string>(&v)) {
    if (s->empty()) return std::nullopt;
    double d = 0;
    auto r = std::from_chars(s->data(), s->data() + s->size(), d);
    // The whole text must be consumed, so "12px" gives no number rather than 12.
    if (r.ec == std::errc() && r.ptr == s->data() + s->size()) return d;
  }
  return std::nullopt;
}

Value parseValue(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  int i = 0;
  auto ri = std::from_chars(text.data(), text.data() + text.size(), i);
  // "2.5" stops at the dot and 3000000000 overflows a 32-bit int, so both fall through to the
  // float attempt.
  if (!text.empty() && ri.ec == std::errc() && ri.ptr == text.data() + text.size()) return i;
  float f = 0;
  auto rf = std::from_chars(text.data(), text.data() + text.size(), f);
  // from_chars takes no leading space or plus sign, so "+5" stays text, while "inf" and "nan"
  // become floats.
  if (!text.empty() && rf.ec == std::errc() && rf.ptr == text.data() + text.size()) return f;
  return text;
}

}  // namespace engine
