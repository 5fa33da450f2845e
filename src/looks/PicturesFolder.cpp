/*
 * Works out where photos go as a path only; no folder is created or checked here. photos() builds
 * on pictures(), which asks home() for the fallback and passes the text of user-dirs.dirs to
 * parseUserDirs(). Nothing is cached, so a changed environment or configuration file counts from
 * the next call. An empty string means that no folder could be determined.
 */
#include "looks/PicturesFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace velmora {

namespace {

constexpr std::string_view kKey = "XDG_PICTURES_DIR";

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The quoted value of a line (backslash escapes taken literally), or none when not a quoted
// string with nothing but blanks after it.
std::optional<std::string> quoted(std::string_view v) {
  if (v.size() < 2 || v.front() != '"') return std::nullopt;
  std::string out;
  for (size_t i = 1; i < v.size(); ++i) {
    char c = v[i];
    if (c == '\\' && i + 1 < v.size()) {
      // Steps past the escaped character, so an escaped quote joins the value instead of ending
      // it: "a\"b" gives a"b.
      out.push_back(v[++i]);
    } else if (c == '"') {
      if (!trim(v.substr(i + 1)).empty()) return std::nullopt;
      return out;
    } else {
      out.push_back(c);
    }
  }
  return std::nullopt;  // unterminated
}

bool absolute(const std::string& p) { return !p.empty() && p.front() == '/'; }

}  // namespace

std::optional<std::string> PicturesFolder::parseUserDirs(const std::string& text, const std::string& home) {
  std::optional<std::string> found;
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    if (line.substr(0, kKey.size()) != kKey) continue;
    std::string_view rest = trim(line.substr(kKey.size()));
    // The key matched only as a prefix, so this also turns away longer names such as
    // XDG_PICTURES_DIR_OLD.
    if (rest.empty() || rest.front() != '=') continue;
    std::optional<std::string> value = quoted(trim(rest.substr(1)));
    if (!value) continue;
    std::string path;
    if (*value == "$HOME" || value->rfind("$HOME/", 0) == 0) {
      if (!absolute(home)) continue;
      // Drops the five characters of $HOME and keeps the slash: with home /home/ana, "$HOME/Pics"
      // becomes /home/ana/Pics.
      path = home + value->substr(5);
    } else if (absolute(*value)) {
      path = *value;
    } else {
      continue;
    }
    // Control characters have no place in a folder name; such a line is not taken.
    bool clean = true;
    // Read as unsigned, so the bytes of UTF-8 letters (0x80 and up) pass instead of comparing as
    // negative.
    for (unsigned char c : path) clean = clean && c >= 0x20 && c != 0x7f;
    if (!clean) continue;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    found = path;  // the last valid line wins, as the shell sourcing the file would have it
  }
  return found;
}

std::string PicturesFolder::home() {
  // A relative or empty HOME counts as unset and falls through to the account's entry.
  if (const char* h = std::getenv("HOME"); h && absolute(h)) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && absolute(pw->pw_dir)) return pw->pw_dir;
  return {};
}

std::string PicturesFolder::pictures() {
  const std::string h = home();
  std::string config;
  if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && absolute(c)) config = c;
  else if (!h.empty()) config = h + "/.config";
  if (!config.empty()) {
    std::ifstream file(config + "/user-dirs.dirs");
    if (file) {
      std::stringstream text;
      text << file.rdbuf();
      // With no home known, an absolute path in the file still counts.
      if (std::optional<std::string> dir = parseUserDirs(text.str(), h)) return *dir;
    }
  }
  return h.empty() ? std::string() : h + "/Pictures";
}

std::string PicturesFolder::photos() {
  const std::string p = pictures();
  if (p.empty()) return {};
  // A root pictures folder is emptied first, giving /Velmora rather than //Velmora.
  return (p == "/" ? std::string() : p) + "/Velmora";
}

}  // namespace velmora
