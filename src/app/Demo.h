#pragma once
#include <iosfwd>
#include <string>

namespace app {

class GameHost;
class LogFile;

/// Boots the game, visits its scenes (the first one, then each build position), runs each for
/// two seconds and saves a screenshot of it into folder; names the folder on out. Returns the
/// exit status.
int runDemo(GameHost& host, const std::string& folder, std::ostream& out, LogFile& log);

}  // namespace app
