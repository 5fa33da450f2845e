#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/LevelFields.h"

// Strict reading of authored JSON into plain records. Every fault is reported as
// "<source>: <path>: <reason>", with the path in the form fullDress[3].priceInCoins, and reading
// goes on so one pass reports every fault of a file; the caller refuses the data when any fault
// was reported.

namespace velmora {

/// True for a well-formed sprite id: segments of letters, digits, '_' and '-' joined by '/'.
bool isSpriteId(std::string_view id);

/// A value for fault messages: its type and a bounded, single-line excerpt ("text \"abc\"", "number 1.5").
std::string describeJson(const nlohmann::json& value);

/// Reads a file's text; on failure returns none and appends "<path>: cannot be read (...)".
std::optional<std::string> readTextFile(const std::string& path, std::vector<std::string>& errors);

/// Parses JSON text with the asset nesting limit; on a fault returns none and appends
/// "<source>: not valid JSON: line L, column C: ...".
std::optional<nlohmann::json> parseJsonText(const std::string& text, const std::string& source,
                                            std::vector<std::string>& errors);

/// Reads the fields of one JSON object into a record, reporting faults with their JSON path.
class JsonFieldReader {
 public:
  /// Reads from `object`, which sits at `path` ("" for the document) of the file named `source`.
  JsonFieldReader(const nlohmann::json& object, std::string path, const std::string& source,
                  std::vector<std::string>& errors);

  /// False when the value given is not a JSON object (already reported).
  bool isObject() const { return object_ != nullptr; }

  /// Reads a required 32-bit signed integer.
  void field(const char* name, int32_t& out);
  /// Reads a required boolean.
  void field(const char* name, bool& out);
  /// Reads a required text.
  void text(const char* name, std::string& out);
  /// Reads a required sprite id; an optional one may be the empty text.
  void sprite(const char* name, std::string& out, SpriteRule rule);
  /// Reads a required list of sprite ids; entries may be empty texts.
  void spriteList(const char* name, std::vector<std::string>& out);
  /// Reads a required nested record through its field visitor.
  template <class R>
  void record(const char* name, R& out);
  /// Reads the opponent pools.
  void pools(const char* name, AiItemsAssign& out) { record(name, out); }
  /// Reads a required list of item records.
  template <class R>
  void list(const CategoryTraits& info, std::vector<R>& out);

  /// Reports every field of the object that no read asked for (usually a misspelt name).
  void reportUnknownFields();

  /// Reports a fault at `relPath` below this object ("" for the object itself).
  void fault(const std::string& relPath, const std::string& reason);

  /// Path of a field of this object ("fullDress[3]" + "priceInCoins").
  std::string childPath(std::string_view name) const;

  /// The value of a required field for reading by hand, or null when it is missing (reported).
  const nlohmann::json* member(const char* name);

 private:

  const nlohmann::json* object_ = nullptr;
  std::string path_;
  const std::string& source_;
  std::vector<std::string>& errors_;
  std::set<std::string, std::less<>> seen_;
};

template <class R>
void JsonFieldReader::record(const char* name, R& out) {
  const nlohmann::json* value = member(name);
  if (!value) return;
  JsonFieldReader inner(*value, childPath(name), source_, errors_);
  if (!inner.isObject()) return;
  visitFields(out, inner);
  inner.reportUnknownFields();
}

template <class R>
void JsonFieldReader::list(const CategoryTraits& info, std::vector<R>& out) {
  const std::string name(info.listName);
  const nlohmann::json* value = member(name.c_str());
  if (!value) return;
  if (!value->is_array()) {
    fault(name, "expected a list of records, found " + describeJson(*value));
    return;
  }
  out.clear();
  out.reserve(value->size());
  for (size_t i = 0; i < value->size(); ++i) {
    const std::string itemPath = childPath(name) + "[" + std::to_string(i) + "]";
    JsonFieldReader inner((*value)[i], itemPath, source_, errors_);
    R item;
    if (inner.isObject()) {
      visitFields(item, info, inner);
      inner.reportUnknownFields();
      // A negative price would pay the player for buying the item.
      if (item.priceInCoins < 0) {
        inner.fault("priceInCoins", "must not be negative, found " + std::to_string(item.priceInCoins));
      }
    }
    out.push_back(std::move(item));
  }
}

}  // namespace velmora
