#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

/// Runs the application with the arguments after the program name: the game (windowed or
/// headless), the demo or a scenario. Results go to out, usage and diagnostics to err. Returns
/// the exit status: 0 on success, 1 when the run failed, 2 for a bad argument.
int runMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// The data folder: dataDir when given, else $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
std::string dataFolder(const std::string& dataDir);

}  // namespace app
