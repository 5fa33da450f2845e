#include "hosting/ConsoleExtensions.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace app {
namespace {
// Filled by the game's static initialisers, so created on first use.
std::map<std::string, SubjectReader>& subjects() {
  static std::map<std::string, SubjectReader> table;
  return table;
}
std::map<std::string, CommandRunner>& commands() {
  static std::map<std::string, CommandRunner> table;
  return table;
}
}  // namespace

void registerSubject(const std::string& prefix, SubjectReader reader) { subjects()[prefix] = std::move(reader); }

void registerCommand(const std::string& name, CommandRunner runner) { commands()[name] = std::move(runner); }

const SubjectReader* findSubject(const std::string& subject) {
  // The longest matching prefix wins, so "sound.count" can sit beside a plain "sound".
  const SubjectReader* best = nullptr;
  size_t bestLength = 0;
  for (auto& [prefix, reader] : subjects()) {
    if (subject.compare(0, prefix.size(), prefix) != 0) continue;
    bool boundary = subject.size() == prefix.size() || subject[prefix.size()] == '.' || subject[prefix.size()] == ':';
    if (boundary && prefix.size() >= bestLength) {
      best = &reader;
      bestLength = prefix.size();
    }
  }
  return best;
}

const CommandRunner* findCommand(const std::string& name) {
  auto it = commands().find(name);
  return it == commands().end() ? nullptr : &it->second;
}

bool parseIndex(const std::string& text, int& out) {
  // Six digits keep stoi from overflowing; a sign, a space or a byte of a UTF-8 character is no
  // position (read as unsigned, so such a byte is not handed to isdigit as a negative value).
  const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
  if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), digit)) return false;
  out = std::stoi(text);
  return true;
}

bool indexArgument(const std::vector<std::string>& args, int& index, const std::string& usage, std::string& error) {
  if (args.size() == 1 && parseIndex(args[0], index)) return true;
  error = usage;
  return false;
}

}  // namespace app
