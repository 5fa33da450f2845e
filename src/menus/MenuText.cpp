#include "menus/MenuText.h"

#include "profile/Prefs.h"

namespace velmora {
namespace {
// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed (overlong forms,
// surrogates and values above U+10FFFF count as malformed).
size_t sequenceLength(const std::string& s, size_t i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return 1;
  size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
  if (n == 0 || c > 0xF4 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((b(i + k) & 0xC0) != 0x80) return 0;
  if (n == 3 && c == 0xE0 && b(i + 1) < 0xA0) return 0;
  if (n == 3 && c == 0xED && b(i + 1) >= 0xA0) return 0;
  if (n == 4 && c == 0xF0 && b(i + 1) < 0x90) return 0;
  if (n == 4 && c == 0xF4 && b(i + 1) >= 0x90) return 0;
  return n;
}
}  // namespace

std::string MenuText::counter(int count, int target) { return std::to_string(count) + "/" + std::to_string(target); }

std::string MenuText::display(const std::string& raw, size_t maxChars) {
  std::string out;
  out.reserve(raw.size());
  // Byte offset in `out` where each code point starts, to cut at a character boundary.
  size_t chars = 0, cutAt = 0;
  for (size_t i = 0; i < raw.size();) {
    if (maxChars && chars == maxChars - 1) cutAt = out.size();
    if (maxChars && chars == maxChars) {
      // One character too many: the last kept place shows the ellipsis instead.
      out.resize(cutAt);
      out += "\xE2\x80\xA6";
      return out;
    }
    size_t n = sequenceLength(raw, i);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(raw, i, n);
      i += n;
    }
    ++chars;
  }
  return out;
}

std::optional<int> MenuText::storedDay(const std::string& key) {
  auto& p = prefs();
  if (!p.HasKey(key)) return std::nullopt;
  int d = p.GetInt(key, -1);
  if (d < 1 || d > 31) return std::nullopt;
  return d;
}

int MenuText::today() { return device().now().day; }

}  // namespace velmora
