#pragma once
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// A loosely typed value as the inspector, click actions and the console pass them.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

/// Text form of a value: numbers in C locale, booleans as true/false, empty as "none".
std::string valueToString(const Value& v);
/// Reads a value as a number when it is one (numbers, booleans, numeric text).
std::optional<double> valueToNumber(const Value& v);
/// Parses console text into the narrowest value: int, float, true/false, else the text.
Value parseValue(const std::string& text);

}  // namespace engine
