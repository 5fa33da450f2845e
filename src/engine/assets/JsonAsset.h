#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reading authored JSON safely: every asset loader parses through parseJsonAsset, so no file can
// nest lists and objects deeply enough to exhaust the stack of the code that walks, copies or
// prints the document; and fault messages show a value by its type and a bounded excerpt.

namespace engine {

/// The deepest nesting of lists and objects an asset may use (the game's own use a handful).
constexpr int kMaxJsonDepth = 64;

/// Parses JSON text with a nesting limit. On a fault returns none and sets error to
/// "parse error at line L, column C: <reason>" (a syntax error or nesting deeper than maxDepth).
std::optional<nlohmann::json> parseJsonAsset(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth);

/// A value's JSON text cut to at most maxChars characters ("..." marks a cut); never builds the
/// whole text of a large value.
std::string jsonExcerpt(const nlohmann::json& value, std::size_t maxChars = 40);

/// A value for fault messages: its type and, for a text or number, a bounded excerpt
/// ("text \"abc\"", "number 1.5", "a list", "an object").
std::string describeJsonValue(const nlohmann::json& value, std::size_t maxChars = 40);

}  // namespace engine
