#include "engine/assets/JsonAsset.h"

namespace engine {
namespace {

// Thrown from the parser callback to stop at the first list or object past the limit.
struct TooDeep {};

// Line and column (from 1) of the first bracket that opens nesting level maxDepth + 1, found by
// a scan that skips strings; the parser callback knows the depth but not the place.
std::pair<std::size_t, std::size_t> placeOfDepth(std::string_view text, int maxDepth) {
  std::size_t line = 1, column = 0;
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    ++column;
    if (c == '\n') {
      ++line;
      column = 0;
      continue;
    }
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return {line, column};
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return {line, column};
}

class ExcerptWriter {
 public:
  explicit ExcerptWriter(std::size_t maxChars) : max_(maxChars) {}

  // Recursion ends once the excerpt is full, and every level writes at least one character, so
  // it never goes deeper than the excerpt is long.
  void write(const nlohmann::json& v) {
    if (full()) return;
    switch (v.type()) {
      case nlohmann::json::value_t::array: {
        put("[");
        bool first = true;
        for (const auto& e : v) {
          if (full()) return;
          if (!first) put(",");
          first = false;
          write(e);
        }
        put("]");
        break;
      }
      case nlohmann::json::value_t::object: {
        put("{");
        bool first = true;
        for (const auto& [key, e] : v.items()) {
          if (full()) return;
          if (!first) put(",");
          first = false;
          put(nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
          put(":");
          write(e);
        }
        put("}");
        break;
      }
      case nlohmann::json::value_t::string: {
        // A long text is cut before it is escaped, so a huge one is never copied whole.
        const auto& s = v.get_ref<const std::string&>();
        const std::string head = s.substr(0, max_ + 1);
        put(nlohmann::json(head).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        break;
      }
      default:
        put(v.dump());
        break;
    }
  }

  std::string result() const {
    if (out_.size() <= max_) return out_;
    return out_.substr(0, max_) + "...";
  }

 private:
  bool full() const { return out_.size() > max_; }
  void put(const std::string& s) { out_ += s; }

  std::size_t max_;
  std::string out_;
};

}  // namespace

std::optional<nlohmann::json> parseJsonAsset(std::string_view text, std::string& error, int maxDepth) {
  const nlohmann::json::parser_callback_t limit = [maxDepth](int depth, nlohmann::json::parse_event_t event,
                                                             nlohmann::json&) {
    if ((event == nlohmann::json::parse_event_t::object_start ||
         event == nlohmann::json::parse_event_t::array_start) &&
        depth >= maxDepth)
      throw TooDeep{};
    return true;
  };
  try {
    return nlohmann::json::parse(text.begin(), text.end(), limit);
  } catch (const TooDeep&) {
    const auto [line, column] = placeOfDepth(text, maxDepth);
    error = "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) +
            ": lists and objects nested deeper than " + std::to_string(maxDepth) + " levels";
  } catch (const nlohmann::json::exception& e) {
    // A syntax error, or a number too large for a double ("1e400"), which the library reports as
    // out of range rather than as a parse error. Its message carries the place when it knows
    // it; its "[json.exception...]" tag is dropped.
    std::string what = e.what();
    if (const auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
      what = what.substr(close + 2);
    error = what;
  }
  return std::nullopt;
}

std::string jsonExcerpt(const nlohmann::json& value, std::size_t maxChars) {
  ExcerptWriter writer(maxChars);
  writer.write(value);
  return writer.result();
}

std::string describeJsonValue(const nlohmann::json& value, std::size_t maxChars) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    // Lists and objects are named by their type alone: the reader is pointed at them by path.
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::string: return "text " + jsonExcerpt(value, maxChars);
    case nlohmann::json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::discarded: return "nothing";
    default: return "number " + jsonExcerpt(value, maxChars);
  }
}

}  // namespace engine
