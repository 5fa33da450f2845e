#include "app/ScreenWatch.h"

#include <fstream>

#include "engine/Screen.h"
#include "engine/ui/ScreenCheck.h"

namespace app {

bool ScreenWatch::loadExemptions(const std::string& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read the screen check's exemptions '" + file + "'";
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    const auto last = line.find_last_not_of(" \t\r");
    std::string path = line.substr(first, last - first + 1);
    // A path holds no blanks: a second word is a typo that would exempt something else.
    if (path.find_first_of(" \t") != std::string::npos) {
      error = file + ":" + std::to_string(number) + ": expected one object path, got '" + path + "'";
      return false;
    }
    exempt(std::move(path));
  }
  return true;
}

bool ScreenWatch::isExempt(const std::string& path) const {
  for (const std::string& prefix : exempt_)
    // A prefix covers the object itself and what is under it, never a sibling whose name
    // merely starts the same ("ScoreCard" is not "ScoreCardFrame").
    if (path.compare(0, prefix.size(), prefix) == 0 && (path.size() == prefix.size() || path[prefix.size()] == '/'))
      return true;
  return false;
}

std::vector<std::string> ScreenWatch::check(engine::World& world, const std::string& name) {
  std::vector<std::string> lines;
  for (const engine::ScreenFinding& f : engine::checkScreen(world, engine::Screen::width(), engine::Screen::height())) {
    if (isExempt(f.path)) {
      ++exempted_;
      continue;
    }
    // The same text with the same fault is one finding however many stops show it, whatever
    // its figure there (a contrast over a moving backdrop differs from stop to stop).
    const std::string fault = f.problem.substr(0, f.problem.find_first_of("0123456789"));
    if (!seen_.insert(f.path + '\n' + f.text + '\n' + fault).second) continue;
    lines.push_back("screen " + name + ": " + f.path + " \"" + f.text + "\": " + f.problem);
  }
  return lines;
}

}  // namespace app
