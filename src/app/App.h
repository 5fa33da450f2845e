#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

/// Exit status of a copy that found another copy running on its data folder.
constexpr int kExitAlreadyOpen = 3;

/// What a windowed run does with its window, renderer and libraries once the game has quit.
enum class WindowAtEnd {
  TearDown,       ///< destroys them (a process that goes on, such as a test, runs the game again)
  LeaveToSystem,  ///< leaves them: the process ends right after and the system frees them
};

/// Runs the application with the arguments after the program name: the game (windowed or
/// headless), the demo or a scenario. Results go to out, usage and diagnostics to err. Returns
/// the exit status: 0 on success, 1 when the run failed, 2 for a bad argument, kExitAlreadyOpen
/// when another copy of the game holds the data folder.
int runMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            WindowAtEnd atEnd = WindowAtEnd::TearDown);

/// The data folder: dataDir when given, else $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
std::string dataFolder(const std::string& dataDir);

}  // namespace app
