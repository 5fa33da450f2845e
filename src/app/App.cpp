#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>

#include "ads/AdUnits.h"
#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/Demo.h"
#include "app/ScreenWatch.h"
#include "app/FrameLog.h"
#include "app/GameHost.h"
#include "app/LogFile.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/backend/Backend.h"
#include "engine/ui/Input.h"
#include "looks/PhotoWriter.h"
#include "platform/DataFolderLock.h"
#include "platform/StoreNoticeOverlay.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// What the frame log notes of a frame besides its clocks: the scene it is the first to show (a
// load finished since the last frame looked) and the draws that met a picture still on its way.
struct FrameNotes {
  uint64_t loads = 0, pending = 0;
  std::string scene;
  FrameLog::Frame note(const engine::World& world, bool drawn, double waited) {
    scene.clear();
    if (world.loadsCompleted() != loads) scene = world.activeSceneName();
    loads = world.loadsCompleted();
    const uint64_t p = engine::AssetCache::get().stats().pendingDraws;
    FrameLog::Frame f{drawn, waited, scene, p - pending};
    pending = p;
    return f;
  }
};

volatile std::sig_atomic_t g_stopRequested = 0;
void requestStop(int) { g_stopRequested = 1; }

uint64_t timeSeed() {
  std::random_device rd;
  auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return (static_cast<uint64_t>(rd()) << 32) ^ ticks;
}

bool makeFolder(const std::string& dir, std::ostream& err) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    err << "velmora: cannot create the data folder " << dir << ": " << (ec ? ec.message() : "not a folder") << "\n";
    return false;
  }
  return true;
}

/// A fresh folder under the system's temporary folder.
std::string makeTemporaryFolder() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "velmora-scenario-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

/// Where screenshots of runs without --screenshots go: one folder, reused by every run.
std::string defaultScreenshotFolder() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  return (base / "velmora-screenshots").string();
}

const char* const kAlreadyOpen = "Velmora is already open with this data folder";

std::string alreadyOpenLine(const std::string& dataDir) {
  return std::string(kAlreadyOpen) + " (" + dataDir + "); this copy quits and changes nothing";
}

/// The card a second copy shows before it quits: it stays its few seconds or until a tap or the
/// window is closed, and the game behind it never starts.
void showAlreadyOpen(engine::Backend& backend) {
  engine::World world;
  // The card's title line is short; the message itself wraps in its text.
  platform::StoreNoticeOverlay card(velmora::assetRoot(), "Already open",
                                    std::string(kAlreadyOpen) +
                                        ". Close the other window to play here; this one closes now and changes nothing.");
  engine::addOverlay(&card);
  while (card.visible()) {
    backend.renderAndPresent(world);
    if (!backend.pollEvents()) break;
    engine::Input::get().process();
    card.update(backend.frameDelta());
  }
  engine::removeOverlay(&card);
  card.releaseGraphics();
}

HostConfig hostConfig(const Options& o, const std::string& dataDir) {
  HostConfig c;
  c.dataDir = dataDir;
  c.assetDir = velmora::assetRoot();
  c.build = o.freeMode ? "free" : "versus";
  if (o.memoryMB) c.memoryMB = o.memoryMB;
  if (o.offline) c.online = false;
  c.clock = o.clock;
  return c;
}

/// Reads a whole scenario file; false with the reason when it cannot be read.
bool readScenario(const std::string& path, std::string& text, std::string& why) {
  std::error_code ec;
  // A folder opens as a stream on Linux and reads as empty, which would run nothing and pass.
  if (fs::is_directory(path, ec)) {
    why = "it is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = std::strerror(errno);
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    why = "a read error";
    return false;
  }
  text = buffer.str();
  return true;
}

int runScenario(const Options& o, std::ostream& out, std::ostream& err, WindowAtEnd atEnd) {
  std::string script, why;
  if (!readScenario(o.scenario, script, why)) {
    err << "velmora: cannot read the scenario file '" << o.scenario << "': " << why << "\n";
    return 2;
  }
  ScreenWatch watch;
  if (!o.screenCheckExempt.empty() && !watch.loadExemptions(o.screenCheckExempt, why)) {
    err << "velmora: " << why << "\n";
    return 2;
  }

  const bool temporary = o.dataDir.empty();
  const std::string dataDir = temporary ? makeTemporaryFolder() : dataFolder(o.dataDir);
  if (dataDir.empty()) {
    err << "velmora: cannot create a temporary data folder\n";
    return 1;
  }
  if (!makeFolder(dataDir, err)) return 1;
  const platform::DataFolderLock folderLock(dataDir);
  if (!folderLock.mayWrite()) {
    err << "velmora: error: the data folder " << dataDir << " is already open in another copy of Velmora\n";
    return kExitAlreadyOpen;
  }
  const std::string shots = o.screenshots.empty() ? defaultScreenshotFolder() : o.screenshots;

  int passed = 0, failed = 0;
  {
    LogFile log(dataDir, err);
    HostConfig config = hostConfig(o, dataDir);
    config.scripted = true;
    config.seed = o.seed.value_or(1);
    // The device clock runs with the virtual time, so waits move it as they move the game.
    if (!config.clock) config.clock = platform::LocalDateTime::systemNow();
    // Headless, the scenario steps the game without drawing it; in the window every frame is
    // drawn, presented as soon as it is ready on the virtual clock, or paced on the real one.
    const bool windowed = !o.headless;
    auto backend = windowed ? engine::makeSdlBackend() : engine::makeHeadlessBackend();
    std::string why;
    engine::BackendConfig screen;
    screen.windowWidth = o.windowWidth;
    screen.windowHeight = o.windowHeight;
    screen.fullscreen = o.fullscreen;
    screen.vsync = o.realtime;
    screen.paced = o.realtime;
    if (!backend->init(screen, why)) {
      if (windowed) err << "velmora: cannot open the game window: " << why << " (--headless runs without a display)\n";
      else err << "velmora: cannot start the headless backend: " << why << "\n";
      return 1;
    }
    FrameLog frames;
    if (!o.frameLog.empty() && !frames.open(o.frameLog, why)) {
      err << "velmora: " << why << "\n";
      return 1;
    }
    GameHost host(config, *backend);
    Console console(host, out, shots);
    if (o.checkScreens) console.setScreenWatch(&watch);
    if (windowed) {
      engine::Backend& b = *backend;
      const bool realtime = o.realtime;
      console.setFrameRunner([&host, &b, &frames, realtime, notes = FrameNotes()]() mutable {
        host.frame(realtime ? b.frameDelta() : 1.0 / 60);
        if (!host.running()) return;
        const bool drawn = b.renderAndPresent(*host.world());
        if (frames.isOpen()) frames.frameEnded(notes.note(*host.world(), drawn, b.lastWait()));
        // Closing the window ends the game as it does outside a scenario; the lines after it
        // fail as lines run on a quit game do.
        if (!b.pollEvents()) host.quit();
      });
    }
    console.run(script);
    host.quit();
    passed = console.passed();
    failed = console.failed();
    if (watch.exempted() > 0) err << "screen check: " << watch.exempted() << " finding(s) left out by " << o.screenCheckExempt << "\n";
    if (windowed && atEnd == WindowAtEnd::LeaveToSystem) {
      // As at the end of a game: the window, the renderer and the GL driver go with the
      // process, which ends with the run.
      console.setFrameRunner(nullptr);
      [[maybe_unused]] static engine::Backend* left = nullptr;
      left = backend.release();
    }
  }
  if (temporary) {
    // A passing run leaves nothing behind; a failing one keeps its log for a look.
    if (failed == 0) {
      std::error_code ec;
      fs::remove_all(dataDir, ec);
    } else {
      err << "scenario: data folder kept at " << dataDir << "\n";
    }
  }
  err.flush();
  out << passed << " passed, " << failed << " failed\n";
  out.flush();
  return failed == 0 ? 0 : 1;
}

int runGame(const Options& o, std::ostream& out, std::ostream& err, WindowAtEnd atEnd) {
  ScreenWatch watch;
  if (std::string why; !o.screenCheckExempt.empty() && !watch.loadExemptions(o.screenCheckExempt, why)) {
    err << "velmora: " << why << "\n";
    return 2;
  }
  const std::string dataDir = dataFolder(o.dataDir);
  if (!makeFolder(dataDir, err)) return 1;
  // Taken before anything opens a file in the folder; the log line below is the only write a
  // second copy makes, and only to the log.
  const platform::DataFolderLock folderLock(dataDir);
  LogFile log(dataDir, err);
  if (!folderLock.mayWrite()) engine::logError(alreadyOpenLine(dataDir));
  HostConfig config = hostConfig(o, dataDir);
  config.seed = o.seed ? *o.seed : timeSeed();
  const bool headless = o.headless || o.demo;
  config.realAudio = !headless;

  auto backend = headless ? engine::makeHeadlessBackend() : engine::makeSdlBackend();
  engine::BackendConfig bc;
  bc.windowWidth = o.windowWidth;
  bc.windowHeight = o.windowHeight;
  bc.fullscreen = o.fullscreen;
  bc.vsync = true;
  std::string why;
  if (!backend->init(bc, why)) {
    engine::logError("cannot open the game window: ", why, headless ? "" : " (--headless runs without a display)");
    return folderLock.mayWrite() ? 1 : kExitAlreadyOpen;
  }
  if (!folderLock.mayWrite()) {
    if (!headless) showAlreadyOpen(*backend);
    return kExitAlreadyOpen;
  }
  // Photos a killed run was still writing go, on the writer's thread, while the game starts.
  if (!headless) velmora::PhotoWriter::get().removeStaleAtStart();
  FrameLog frames;
  if (!o.frameLog.empty() && !frames.open(o.frameLog, why)) {
    err << "velmora: " << why << "\n";
    return 1;
  }
  GameHost host(config, *backend);

  if (o.demo) {
    std::string folder = o.screenshots.empty() ? "velmora-demo" : o.screenshots;
    return runDemo(host, folder, out, log, o.checkScreens ? &watch : nullptr);
  }

  if (headless) {
    // Without a window no SDL quit event arrives; an interrupt still ends the run as a quit does.
    g_stopRequested = 0;
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
  }
  host.deferAudioUntilFirstFrame();
  host.boot();
  bool first = true;
  FrameNotes notes;
  while (host.running()) {
    // The backend paces the loop: vsync on a presented frame, else a sleep to the deadline. A
    // still screen is not redrawn, but the frame and its timers run all the same.
    const bool drawn = backend->renderAndPresent(*host.world());
    if (frames.isOpen()) frames.frameEnded(notes.note(*host.world(), drawn, backend->lastWait()));
    if (o.exitAfterFirstFrame) break;
    // Polling also lets the raster workers start once the first frame is up, so they run
    // while the sound device opens.
    if (!backend->pollEvents() || g_stopRequested) break;
    if (first) {
      // The splash is on screen; the sound device is opened now, before anything plays.
      host.openAudio();
      first = false;
    }
    host.frame(backend->frameDelta());
  }
  host.quit();
  if (atEnd == WindowAtEnd::LeaveToSystem && !headless) {
    // Everything the game keeps is saved and closed by now (the store and the lookbook close
    // with the host, queued photos with the process's writer). Destroying the renderer, the
    // window and SDL one by one cost every quit 8 to 11 ms (the software GL's context alone 4);
    // the system frees them at once when the process ends. A static keeps the backend
    // reachable, so leak checkers see it as left, not lost.
    [[maybe_unused]] static engine::Backend* left = nullptr;
    left = backend.release();
  }
  return 0;
}

}  // namespace

std::string dataFolder(const std::string& dataDir) {
  if (!dataDir.empty()) return dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/velmora";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/velmora";
  return "velmora-data";
}

int runMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, WindowAtEnd atEnd) {
  Options o;
  std::string error;
  if (!parseArguments(args, o, error)) {
    err << "velmora: " << error << "\n" << usageText();
    return 2;
  }
  if (o.help) {
    out << usageText();
    return 0;
  }
  if (o.version) {
    out << "velmora " << VELMORA_VERSION << "\n";
    return 0;
  }
  engine::setDebugOnConsole(o.debugLog);
  if (!o.scenario.empty()) return runScenario(o, out, err, atEnd);
  return runGame(o, out, err, atEnd);
}

}  // namespace app
