#pragma once
#include <iosfwd>
#include <string>

namespace app {

class GameHost;
class LogFile;
class ScreenWatch;

/// Boots the game, visits its scenes (the first one, then each build position), runs each for
/// two seconds and saves a screenshot of it into folder; names the folder on out. With watch,
/// checks every screen it pictures and fails on a finding, naming it on out. Returns the exit
/// status.
int runDemo(GameHost& host, const std::string& folder, std::ostream& out, LogFile& log,
            ScreenWatch* watch = nullptr);

}  // namespace app
