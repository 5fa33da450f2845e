/*
 * Turns the program's arguments into an Options value, or into a one-line message about the first
 * argument that is wrong. Two tables drive the work: one maps a bare flag to an action, the other
 * maps an option with a value to a parser and a phrase saying what was expected. One pass over the
 * arguments fills the options, and checks on combinations run after it, since options may come in
 * any order. On failure the options may already be partly filled, so a caller has to go by the
 * returned bool.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {
namespace {

// The sign test is needed for a clear rule: digits alone count, so "+5" and "-5" both fail.
// Comparing the end pointer with the end of the text rejects trailing characters such as "12a",
// and a number too large for 64 bits comes back as an error code.
bool parseUnsigned(const std::string& text, uint64_t& out) {
  if (text.empty() || text[0] == '+' || text[0] == '-') return false;
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Accepts 1 up to 1073741824 (2 to the 30th), which fits an int, so the cast below cannot
// overflow. The output stays untouched on failure.
bool parsePositiveInt(const std::string& text, int& out) {
  uint64_t v = 0;
  if (!parseUnsigned(text, v) || v == 0 || v > 1u << 30) return false;
  out = static_cast<int>(v);
  return true;
}

// Splits at the first x: "540x960" gives 540 and 960. In "540x960x2" the second part is "960x2",
// which fails as a number. The sides are written as they are parsed, so a good width is stored
// even when the height then fails.
bool parseWindow(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parsePositiveInt(text.substr(0, x), w) && parsePositiveInt(text.substr(x + 1), h) && w <= 16384 &&
         h <= 16384;
}

}  // namespace

std::string usageText() {
  return "usage: velmora [options]\n"
         "  --headless               run without a window (virtual clock, silent audio)\n"
         "  --scenario FILE          run a scenario script against the game and report its results\n"
         "                           (in the window, every frame drawn, on the virtual clock;\n"
         "                           with --headless without a window)\n"
         "  --realtime               run the scenario in the window on the real clock, paced at 60 Hz\n"
         "  --frame-log FILE         write one line a frame of the window: time, interval,\n"
         "                           main-thread CPU, drawn or skipped\n"
         "  --demo                   run through the game's scenes headless and save a screenshot of each\n"
         "  --data-dir DIR           keep settings, analytics and the log in DIR\n"
         "  --seed N                 seed the game's random source\n"
         "  --screenshots DIR        folder for screenshots (scenario default: velmora-screenshots in\n"
         "                           the temporary folder; demo default: ./velmora-demo)\n"
         "  --window WxH             window size in pixels (default 540x960)\n"
         "  --fullscreen             open full screen\n"
         "  --memory-mb N            report N megabytes of device memory\n"
         "  --offline                report no network\n"
         "  --clock YYYY-MM-DDTHH:MM:SS  start the device clock at this local time\n"
         "  --free-mode              start the free dress-up mode instead of the versus game\n"
         "  --exit-after-first-frame quit right after the first frame is presented\n"
         "  --debug                  also print debug lines (advert events) on stderr\n"
         "  --check-screens          with --scenario or --demo: check that every text fits and reads\n"
         "                           at each wait and screenshot (each demo shot); a finding fails\n"
         "  --screen-check-exempt FILE  with --check-screens: leave out findings under the object\n"
         "                           paths FILE lists\n"
         "  --help                   show this text\n"
         "  --version                show the version\n";
}

// An option given twice keeps the later value, because its action simply runs again. Values are
// checked here for form alone; whether a named file or folder exists is not looked at.
bool parseArguments(const std::vector<std::string>& args, Options& o, std::string& error) {
  using Flag = std::function<void()>;
  using Valued = std::function<bool(const std::string&)>;
  // The actions capture the options by reference, so the tables are built for this call and must
  // not outlive it.
  const std::map<std::string, Flag> flags{
      {"--headless", [&] { o.headless = true; }},
      {"--realtime", [&] { o.realtime = true; }},
      {"--demo", [&] { o.demo = true; }},
      {"--fullscreen", [&] { o.fullscreen = true; }},
      {"--offline", [&] { o.offline = true; }},
      {"--free-mode", [&] { o.freeMode = true; }},
      {"--exit-after-first-frame", [&] { o.exitAfterFirstFrame = true; }},
      {"--debug", [&] { o.debugLog = true; }},
      {"--check-screens", [&] { o.checkScreens = true; }},
      {"--help", [&] { o.help = true; }},
      {"--version", [&] { o.version = true; }},
  };
  // Each returns false when the value does not parse; the message below names the option.
  const std::map<std::string, std::pair<Valued, const char*>> valued{
      {"--scenario", {[&](const std::string& v) { o.scenario = v; return !v.empty(); }, "a file name"}},
      {"--data-dir", {[&](const std::string& v) { o.dataDir = v; return !v.empty(); }, "a folder"}},
      {"--frame-log", {[&](const std::string& v) { o.frameLog = v; return !v.empty(); }, "a file name"}},
      {"--screenshots", {[&](const std::string& v) { o.screenshots = v; return !v.empty(); }, "a folder"}},
      {"--screen-check-exempt",
       {[&](const std::string& v) { o.screenCheckExempt = v; return !v.empty(); }, "a file name"}},
      {"--seed",
       {[&](const std::string& v) {
          uint64_t s = 0;
          if (!parseUnsigned(v, s)) return false;
          o.seed = s;
          return true;
        },
        "a non-negative integer"}},
      {"--window", {[&](const std::string& v) { return parseWindow(v, o.windowWidth, o.windowHeight); },
                    "WIDTHxHEIGHT in pixels, e.g. 540x960"}},
      {"--memory-mb",
       {[&](const std::string& v) {
          int mb = 0;
          if (!parsePositiveInt(v, mb)) return false;
          o.memoryMB = mb;
          return true;
        },
        "a positive number of megabytes"}},
      {"--clock",
       {[&](const std::string& v) {
          // The parsed optional is stored directly, so a malformed time leaves the clock empty as
          // well as failing the option.
          o.clock = platform::LocalDateTime::parse(v);
          return o.clock.has_value();
        },
        "a local time YYYY-MM-DDTHH:MM:SS"}},
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool inlineValue = false;
    // Accept --option=value as well as --option value.
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      // The split is at the first equals sign, so a value may hold more of them: "--data-dir=a=b"
      // gives the folder "a=b". An argument that does not start with two dashes is left whole.
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    if (auto f = flags.find(arg); f != flags.end()) {
      // A flag with an inline value is refused rather than ignored, so "--headless=false" cannot
      // switch headless mode on.
      if (inlineValue) {
        error = "option " + arg + " takes no value";
        return false;
      }
      f->second();
      continue;
    }
    auto v = valued.find(arg);
    if (v == valued.end()) {
      error = "unknown argument '" + args[i] + "'";
      return false;
    }
    // An inline value counts even when empty: "--seed=" reaches the parser with empty text and
    // fails there, instead of swallowing the next argument.
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        error = "option " + arg + " needs a value (" + v->second.second + ")";
        return false;
      }
      // Steps past the value so the loop does not read it as an option. The next argument is taken
      // whatever it looks like, even when it starts with dashes.
      value = args[++i];
    }
    if (!v->second.first(value)) {
      error = "bad value '" + value + "' for " + arg + ": expected " + v->second.second;
      return false;
    }
  }
  // The combination checks wait until the whole line has been read; inside the loop, "--realtime
  // --scenario FILE" would fail before its scenario was seen.
  if (o.demo && !o.scenario.empty()) {
    error = "--demo and --scenario cannot be used together";
    return false;
  }
  if (o.realtime && o.scenario.empty()) {
    error = "--realtime needs --scenario (the game itself always runs on the real clock)";
    return false;
  }
  if (o.realtime && o.headless) {
    error = "--realtime and --headless cannot be used together (the real clock runs in the window)";
    return false;
  }
  if (o.checkScreens && !o.demo && o.scenario.empty()) {
    error = "--check-screens needs --scenario or --demo (it checks the screens they stop at)";
    return false;
  }
  if (!o.screenCheckExempt.empty() && !o.checkScreens) {
    error = "--screen-check-exempt needs --check-screens";
    return false;
  }
  return true;
}

}  // namespace app
