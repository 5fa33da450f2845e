/*
 * Loads JSON text and copies its fields into level records, collecting problems in a caller's
 * error list instead of stopping at the first. Text comes from readTextFile, parseJsonText turns
 * it into a document, and a JsonFieldReader is then driven over one object of it, offering calls
 * that visitFields makes on a visitor. Each typed read goes through member(), which notes the name
 * as seen, and reportUnknownFields compares the object's keys with those notes, so it has to run
 * last. Success shows in the error list, not in the values read.
 */
#include "catalog/LevelJson.h"

#include "engine/assets/JsonAsset.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

namespace velmora {

// Tracks whether the current segment still lacks a character. "a/b" ends inside a segment and
// passes, while "a/" ends right after a slash and fails at the final return. Dots are refused, so
// neither "../a" nor "a.png" is an id.
bool isSpriteId(std::string_view id) {
  if (id.empty()) return false;
  bool segmentStart = true;
  for (char c : id) {
    if (c == '/') {
      // Empty segments ("a//b", "/a", "a/") would resolve to other folders than the id names.
      if (segmentStart) return false;
      segmentStart = true;
      continue;
    }
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
    segmentStart = false;
  }
  return !segmentStart;
}

std::string describeJson(const nlohmann::json& value) { return engine::describeJsonValue(value); }

std::optional<std::string> readTextFile(const std::string& path, std::vector<std::string>& errors) {
  // Binary mode keeps the bytes as stored, without line-end translation. An empty file is no error
  // here and gives empty text.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(path + ": cannot be read (" + std::strerror(errno) + ")");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    errors.push_back(path + ": cannot be read (read error)");
    return std::nullopt;
  }
  return text.str();
}

std::optional<nlohmann::json> parseJsonText(const std::string& text, const std::string& source,
                                            std::vector<std::string>& errors) {
  std::string error;
  auto doc = engine::parseJsonAsset(text, error);
  if (!doc) errors.push_back(source + ": not valid JSON: " + error);
  return doc;
}

JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string path, const std::string& source,
                                 std::vector<std::string>& errors)
    : path_(std::move(path)), source_(source), errors_(errors) {
  // The reader keeps a pointer to the object, so the document must outlive it. A value of another
  // kind is reported once here; member() then stays silent without an object, which avoids a
  // missing-field error for every field.
  if (object.is_object()) {
    object_ = &object;
  } else {
    fault("", "expected an object, found " + describeJson(object));
  }
}

// Path "tops[2]" and name "icon" give "tops[2].icon"; if either part is empty, the other stands
// alone without a dot.
std::string JsonFieldReader::childPath(std::string_view name) const {
  if (path_.empty()) return std::string(name);
  if (name.empty()) return path_;
  return path_ + "." + std::string(name);
}

void JsonFieldReader::fault(const std::string& relPath, const std::string& reason) {
  const std::string where = childPath(relPath);
  errors_.push_back(source_ + ": " + (where.empty() ? std::string() : where + ": ") + reason);
}

const nlohmann::json* JsonFieldReader::member(const char* name) {
  if (!object_) return nullptr;
  // Noted before the value is checked, so a field of the wrong type isn't reported a second time
  // as unknown.
  seen_.insert(name);
  const auto it = object_->find(name);
  if (it == object_->end()) {
    fault(name, "missing required field");
    return nullptr;
  }
  return &*it;
}

void JsonFieldReader::field(const char* name, int32_t& out) {
  const nlohmann::json* value = member(name);
  if (!value) return;
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  // Unsigned values are tested first because the library also counts them as integers:
  // 18446744073709551615 read as int64_t would become -1 and pass the range check below.
  if (value->is_number_unsigned()) {
    const auto v = value->get<uint64_t>();
    if (v <= static_cast<uint64_t>(hi)) {
      out = static_cast<int32_t>(v);
      return;
    }
  } else if (value->is_number_integer()) {
    const auto v = value->get<int64_t>();
    if (v >= lo && v <= hi) {
      out = static_cast<int32_t>(v);
      return;
    }
  }
  // Reached with out unchanged. 2147483648 is one past the limit and gets the range message; 3.0
  // is stored as a float and gets the other.
  if (value->is_number_integer()) {
    fault(name, "expected a 32-bit integer, found " + describeJson(*value) + " (out of range)");
  } else {
    fault(name, "expected a 32-bit integer, found " + describeJson(*value));
  }
}

void JsonFieldReader::field(const char* name, bool& out) {
  const nlohmann::json* value = member(name);
  if (!value) return;
  if (!value->is_boolean()) {
    fault(name, "expected true or false, found " + describeJson(*value));
    return;
  }
  out = value->get<bool>();
}

void JsonFieldReader::text(const char* name, std::string& out) {
  const nlohmann::json* value = member(name);
  if (!value) return;
  if (!value->is_string()) {
    fault(name, "expected text, found " + describeJson(*value));
    return;
  }
  out = value->get<std::string>();
}

void JsonFieldReader::sprite(const char* name, std::string& out, SpriteRule rule) {
  const nlohmann::json* value = member(name);
  if (!value) return;
  if (!value->is_string()) {
    fault(name, "expected a sprite id, found " + describeJson(*value));
    return;
  }
  const auto id = value->get<std::string>();
  if (id.empty()) {
    if (rule == SpriteRule::Required) fault(name, "must name a sprite, found empty text");
  } else if (!isSpriteId(id)) {
    fault(name, describeJson(*value) + " is not a sprite id (folders and a name of letters, digits, '_' or '-', joined by '/')");
  }
  // A malformed or empty id is stored even after a fault, whereas a missing or non-text value
  // leaves out as it was.
  out = id;
}

void JsonFieldReader::spriteList(const char* name, std::vector<std::string>& out) {
  const nlohmann::json* value = member(name);
  if (!value) return;
  if (!value->is_array()) {
    fault(name, "expected a list of sprite ids, found " + describeJson(*value));
    return;
  }
  // Cleared only once the value is known to be a list, so a wrong type keeps the old contents.
  out.clear();
  for (size_t i = 0; i < value->size(); ++i) {
    const nlohmann::json& entry = (*value)[i];
    // The index is the position in the file. Entries that aren't text are skipped, so ["a", 5,
    // "b"] reports [1] and leaves "b" at position 1 of out.
    const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
    if (!entry.is_string()) {
      fault(where, "expected a sprite id, found " + describeJson(entry));
      continue;
    }
    auto id = entry.get<std::string>();
    // An empty pool entry is allowed: the opponent replaces it with the pool's first picture.
    if (!id.empty() && !isSpriteId(id)) {
      fault(where, describeJson(entry) + " is not a sprite id (folders and a name of letters, digits, '_' or '-', joined by '/')");
    }
    out.push_back(std::move(id));
  }
}

// Call this after every expected field has been visited, since a key not yet asked for counts as
// unknown.
void JsonFieldReader::reportUnknownFields() {
  if (!object_) return;
  for (const auto& [key, value] : object_->items()) {
    if (!seen_.contains(key)) fault(key, "unknown field");
  }
}

}  // namespace velmora
