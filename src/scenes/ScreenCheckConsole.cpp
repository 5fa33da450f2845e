// `check-screen [NAME] [report]`: checks that every text on the current screen fits its box and
// the screen and stands out from what is drawn under it. It fails naming the screen, each
// text's object path and the figure; with `report` it only logs them.
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/ScreenCheck.h"
#include "hosting/ConsoleExtensions.h"

namespace {

bool checkScreenCommand(app::ConsoleApi& console, const std::vector<std::string>& args, std::string& error) {
  if (args.size() > 2 || (args.size() == 2 && args[1] != "report")) {
    error = "check-screen takes a screen name and, optionally, 'report'";
    return false;
  }
  engine::World& world = console.world();
  const std::string name = args.empty() ? world.activeSceneName() : args[0];
  const bool reportOnly = args.size() == 2;
  const std::vector<engine::ScreenFinding> found =
      engine::checkScreen(world, engine::Screen::width(), engine::Screen::height());
  if (found.empty()) return true;
  std::string lines;
  for (const engine::ScreenFinding& f : found) {
    const std::string line = "screen " + name + ": " + f.path + " \"" + f.text + "\": " + f.problem;
    if (reportOnly) engine::logWarning("screen check: ", line);
    lines += (lines.empty() ? "" : "; ") + line;
  }
  if (reportOnly) return true;
  error = std::to_string(found.size()) + " text(s) a player cannot read: " + lines;
  return false;
}

[[maybe_unused]] const bool registered = (app::registerCommand("check-screen", checkScreenCommand), true);

}  // namespace
