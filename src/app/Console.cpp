/*
 * Runs a scenario script line by line against the game held by a host and counts the lines that
 * pass and fail. A line is split into words and looked up first among the built-in commands, then
 * among the registered ones; its handler returns true, or false with an error text that is printed
 * with the line number. Commands that need the game boot it on first use, but once it has quit it
 * stays down until boot or restart. Time moves a frame at a time and stops early if the game
 * quits, so handlers test for that before using the world again. The expect and print commands
 * share one reader that turns a setting, counter or object field into text.
 */
#include "app/Console.h"

#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>

#include "app/GameHost.h"
#include "app/ScreenWatch.h"
#include "app/ProcessStatus.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Overlay.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Backend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Visibility.h"
#include "platform/RecordingAnalytics.h"
#include "platform/SettingsStore.h"
#include "platform/SystemDevice.h"

namespace app {
namespace {

using platform::AdKind;
using platform::AdTier;

constexpr double kFrame = 1.0 / 60;

// Readings of booleans use the same two words that parseBool takes, so a printed value can be
// written back into a script.
const char* boolText(bool b) { return b ? "true" : "false"; }

// The whole text must be one number that fits an int. A leading minus is accepted and a leading
// plus is not; "12.5" fails because reading stops at the dot.
bool parseInt(const std::string& text, int& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool parseUnsigned(const std::string& text, uint64_t& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// The match is exact, so "True" and "1" are refused. The output keeps its value on failure.
bool parseBool(const std::string& text, bool& out) {
  if (text == "true") out = true;
  else if (text == "false") out = false;
  else return false;
  return true;
}

// The what phrase completes the message, as in "expected a coordinate, got 'abc'".
bool parseNumber(const std::string& text, double& out, std::string& error, const char* what) {
  auto n = readNumber(text);
  if (!n) {
    error = std::string("expected ") + what + ", got '" + text + "'";
    return false;
  }
  out = *n;
  return true;
}

/// The longest stretch of virtual time one line may ask for: a year.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;
// A year is 31536000 seconds, so this is 1892160000 frames, which still fits a 32-bit int.
constexpr int kMaxFrames = static_cast<int>(kMaxSeconds * 60);
/// The last year `clock` accepts: a year of virtual time later the date still has four digits.
constexpr int kLastClockYear = 9998;

/// Reads a span of virtual time: a number from 0 up to a year.
bool parseSeconds(const std::string& text, double& out, std::string& error) {
  // Limits are tested after parsing, so the two range messages apply to real numbers, while other
  // text gets the general message. Zero is allowed.
  if (!parseNumber(text, out, error, "a number of seconds")) return false;
  if (out < 0) {
    error = "seconds cannot be negative";
    return false;
  }
  if (out > kMaxSeconds) {
    error = "at most " + std::to_string(static_cast<long long>(kMaxSeconds)) + " seconds (a year of virtual time), got " + text;
    return false;
  }
  return true;
}

/// Splits "Class.operation" at its last dot.
bool splitQualified(const std::string& name, std::string& cls, std::string& member, std::string& error) {
  // Using the last dot keeps earlier ones in the class part: "A.b.run" gives "A.b" and "run". A
  // dot at either end would leave one part empty and is refused.
  auto dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) {
    error = "expected Class.operation, got '" + name + "'";
    return false;
  }
  cls = name.substr(0, dot);
  member = name.substr(dot + 1);
  return true;
}

// Empty pieces are kept, so "a::b" gives three parts and an empty text gives one empty part.
// Callers rely on this when they check the number of parts.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    auto pos = s.find(sep, start);
    // For the last piece the position is npos, and the resulting huge length is cut by substr to
    // the end of the text.
    parts.push_back(s.substr(start, pos - start));
    if (pos == std::string::npos) break;
    start = pos + 1;
  }
  return parts;
}

std::optional<AdKind> kindNamed(const std::string& s) { return platform::adKindFromString(s); }

/// A console word as an operation argument: quoted words stay text, others read as numbers,
/// booleans or text (enumeration value names are text the inspector converts).
engine::Value argumentValue(const Token& t) {
  // Quoting is how a script forces text: "5" in quotes reaches the operation as text, while a bare
  // 5 is read as a number.
  if (t.quoted) return engine::Value(t.text);
  int whole = 0;
  // A number that no int holds stays text: as a 32-bit float it would lose digits (-2147483649
  // would read as -2147483648 and pass a range check); as text the inspector reads it in full.
  if (readNumber(t.text) && !parseInt(t.text, whole)) return engine::Value(t.text);
  return engine::parseValue(t.text);
}

/// Walks every object of the loaded scenes in hierarchy order.
void forEachObject(engine::World& world, const std::function<void(engine::GameObject*)>& fn) {
  // A parent is visited before its children, and a destroyed object hides its whole subtree. The
  // callbacks used here collect what they find and act after the walk, so the object lists do not
  // change under the loops.
  std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* g) {
    if (!g || g->destroyed()) return;
    fn(g);
    for (auto& c : g->children()) walk(c.get());
  };
  for (engine::Scene* s : world.loadedScenes())
    for (auto& r : s->roots()) walk(r.get());
}

/// Sorting order of the outermost canvas above an object (the order canvases are drawn in).
int canvasOrder(const engine::GameObject* g) {
  // Each canvas met on the way up overwrites the last, so the outermost one decides: a canvas of
  // order 5 nested in one of order 2 gives 2. An object under no canvas counts as 0.
  int order = 0;
  for (; g; g = g->parent())
    if (auto* c = g->GetComponent<engine::Canvas>()) order = c->sortingOrder;
  return order;
}

// An object counts as within itself, and a null start gives false.
bool isWithin(const engine::GameObject* g, const engine::GameObject* ancestor) {
  for (; g; g = g->parent())
    if (g == ancestor) return true;
  return false;
}

// The far edges are excluded, so a point at exactly the reference width or height is off the
// screen.
bool onScreen(engine::Vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < engine::kReferenceWidth && p.y < engine::kReferenceHeight;
}

// Compares the stored arguments with the words from index from onwards, which must not exceed the
// word count or the unsigned subtraction would wrap. Values are turned to text first, so the
// comparison follows the same rules as expect.
bool sameArguments(const std::vector<engine::Value>& actual, const std::vector<Token>& wanted, size_t from) {
  if (actual.size() != wanted.size() - from) return false;
  for (size_t i = 0; i < actual.size(); ++i)
    if (!compareValues(engine::valueToString(actual[i]), CompareOp::Equal, wanted[from + i].text)) return false;
  return true;
}

template <class T>
T* componentOf(engine::Object* target) {
  // Tries the object itself, then another component on the same game object, then the game
  // object's components. A null target fails all three casts and gives null, so callers may pass
  // an empty reference straight in.
  if (auto* t = dynamic_cast<T*>(target)) return t;
  if (auto* c = dynamic_cast<engine::Component*>(target)) return c->gameObject() ? c->gameObject()->GetComponent<T>() : nullptr;
  if (auto* g = dynamic_cast<engine::GameObject*>(target)) return g->GetComponent<T>();
  return nullptr;
}

// These are the words that may follow a class name directly to read its instance. "count" is not
// among them because it applies to a list field, not to an object.
const std::vector<std::string>& referenceSuffixes() {
  static const std::vector<std::string> s{"text", "active", "visible", "enabled", "interactable", "sprite", "alpha", "value"};
  return s;
}

bool isReferenceSuffix(const std::string& s) {
  for (auto& x : referenceSuffixes())
    if (x == s) return true;
  return false;
}

std::string floatText(float f) { return engine::valueToString(engine::Value(f)); }

}  // namespace

Console::Console(GameHost& host, std::ostream& out, std::string screenshotDir)
    : host_(host), out_(out), screenshotDir_(std::move(screenshotDir)) {}

// A failed line does not stop the script: later lines still run and the result is false at the
// end. Line numbers start at 1 and include blank lines, so they match the script's own lines.
bool Console::run(const std::string& script) {
  size_t lineNumber = 0;
  size_t start = 0;
  bool ok = true;
  // Start can equal the size, either for an empty script or after a final newline. The search then
  // finds nothing, one empty line is run, which neither passes nor fails, and the loop ends.
  while (start <= script.size()) {
    size_t end = script.find('\n', start);
    std::string line = script.substr(start, end == std::string::npos ? std::string::npos : end - start);
    ++lineNumber;
    if (!runLine(line, lineNumber)) ok = false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return ok;
}

// The single place where results are counted and failures printed. A line without words returns
// true uncounted, and an exception from a handler becomes a failure of that line, so the script
// goes on.
bool Console::runLine(const std::string& line, size_t lineNumber) {
  currentLine_ = lineNumber;
  TokenizedLine tl;
  std::string error;
  if (!tokenize(line, tl, error)) {
    ++failed_;
    out_ << "line " << lineNumber << ": " << error << "\n";
    return false;
  }
  if (tl.tokens.empty()) return true;
  const bool wasRunning = host_.running();
  bool ok = false;
  try {
    ok = execute(line, tl, error);
  } catch (const std::exception& e) {
    error = std::string("raised an error: ") + e.what();
  }
  // Catches a game that quit by itself during the command, so that ensureRunning can later name
  // the line. A line already recorded is kept.
  if (wasRunning && !host_.running() && quitLine_ == 0) quitLine_ = lineNumber;
  // The screen check runs after the command has succeeded and while a world still exists. Findings
  // turn the success into a failure, so the line is counted once, as failed.
  if (ok && screenWatch_ && host_.running() && (tl.tokens[0].text == "wait" || tl.tokens[0].text == "screenshot")) {
    // A wait or a screenshot is where a scenario stops on a screen as a player would look at it.
    const std::string screen = world().activeSceneName() + " (line " + std::to_string(lineNumber) + ")";
    const std::vector<std::string> found = screenWatch_->check(world(), screen);
    for (const std::string& f : found) error += (error.empty() ? "" : "; ") + f;
    if (!found.empty()) {
      // The count goes in front of the joined findings, giving for instance "2 text(s) a player
      // cannot read: first; second".
      error = std::to_string(found.size()) + " text(s) a player cannot read: " + error;
      ok = false;
    }
  }
  if (ok) {
    ++passed_;
    return true;
  }
  ++failed_;
  // An expect names its subject; every other line names its command.
  const std::string what = tl.tokens[0].text == "expect" && tl.tokens.size() > 1
                               ? "expect " + tl.tokens[1].text
                               : tl.tokens[0].text;
  out_ << "line " << lineNumber << ": " << what << ": " << error << "\n";
  return false;
}

// Boots at most once by itself. After a quit it fails instead, so an unexpected quit shows up on
// the following lines and is not hidden by a silent new start.
bool Console::ensureRunning(std::string& error) {
  if (host_.running()) return true;
  if (everBooted_) {
    error = "the game is not running (it quit on line " + std::to_string(quitLine_) + "); boot it again first";
    return false;
  }
  // The first command that needs the game boots it.
  everBooted_ = true;
  quitLine_ = 0;
  host_.boot();
  return true;
}

// Dereferences without a check, so callers need a running game. After frames have run, test
// host_.running() before asking again.
engine::World& Console::world() { return *host_.world(); }

// Every frame a command runs goes through here. An installed frame runner takes the place of the
// host's fixed step, and the loop stops when the game quits, so fewer than n frames may have run.
void Console::runFrames(int n) {
  for (int i = 0; i < n && host_.running(); ++i) {
    if (frameRunner_) frameRunner_();
    else host_.frame(kFrame);
  }
}

// The press and the release get a frame each, so the game sees the pointer held down for one frame
// before it is let go. A tap therefore advances time by two frames.
void Console::tap(engine::Vec2 ref) {
  engine::Input::get().queuePointer(engine::PointerPhase::Down, ref);
  runFrames(1);
  engine::Input::get().queuePointer(engine::PointerPhase::Up, ref);
  runFrames(1);
}

// Takes frames + 2 frames in all: one for the press, one per move and one for the release. A count
// below 1 becomes 1, which also keeps the division below from dividing by zero.
void Console::drag(engine::Vec2 from, engine::Vec2 to, int frames) {
  if (frames < 1) frames = 1;
  auto& input = engine::Input::get();
  input.queuePointer(engine::PointerPhase::Down, from);
  runFrames(1);
  for (int i = 1; i <= frames; ++i) {
    // With 4 frames the moves land at 0.25, 0.5, 0.75 and 1, so the pointer has reached its end
    // point before the release.
    float t = static_cast<float>(i) / static_cast<float>(frames);
    input.queuePointer(engine::PointerPhase::Move, {engine::lerp(from.x, to.x, t), engine::lerp(from.y, to.y, t)});
    runFrames(1);
  }
  input.queuePointer(engine::PointerPhase::Up, to);
  runFrames(1);
}

/// A built-in command: its usage, the number of arguments it takes and the member that runs it.
struct Console::Command {
  // Printed after the word "expected" when the number of arguments is out of range.
  const char* usage;
  // Both bounds leave out the command word itself, so "wait 2" has one argument.
  size_t minArgs;
  size_t maxArgs;
  Handler run;
};

const Console::Command* Console::builtin(const std::string& name) {
  // Each handler parses its own arguments before it boots the game, so a bad line boots nothing.
  static const std::map<std::string, Command> table{
      {"boot", {"no arguments", 0, 0, &Console::cmdBoot}},
      {"restart", {"restart [SECONDS]", 0, 1, &Console::cmdRestart}},
      {"quit", {"no arguments", 0, 0, &Console::cmdQuit}},
      {"scene", {"scene NAME", 1, 1, &Console::cmdScene}},
      {"wait", {"wait SECONDS", 1, 1, &Console::cmdWait}},
      {"frames", {"frames N", 1, 1, &Console::cmdFrames}},
      {"press", {"press Class.operation [ARGS]", 1, 64, &Console::cmdPress}},
      {"tap", {"tap X Y", 2, 2, &Console::cmdTap}},
      {"slide", {"slide Class.operation VALUE", 2, 2, &Console::cmdSlide}},
      {"type", {"type Class.field TEXT", 2, 1000, &Console::cmdType}},
      {"call", {"call Class.operation [ARGS]", 1, 64, &Console::cmdCall}},
      {"set", {"set pref.int|pref.float|pref.string KEY VALUE", 3, 3, &Console::cmdSet}},
      {"unset", {"unset pref KEY", 2, 2, &Console::cmdSet}},
      {"device", {"device memory MB or device online true|false", 2, 2, &Console::cmdDevice}},
      {"clock", {"clock YYYY-MM-DDTHH:MM:SS", 1, 2, &Console::cmdClock}},
      {"seed", {"seed N", 1, 1, &Console::cmdSeed}},
      {"ads", {"ads fill KIND TIER true|false, ads earn or ads close", 1, 4, &Console::cmdAds}},
      {"screenshot", {"screenshot FILE", 1, 1, &Console::cmdScreenshot}},
      {"expect", {"expect SUBJECT OP VALUE", 3, 100000, &Console::cmdExpect}},
      {"print", {"print SUBJECT", 1, 1, &Console::cmdPrint}},
  };
  // The table is static, so the returned pointer stays valid between calls. Null means the name is
  // not built in, and execute then looks among the registered commands.
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

// Expects at least one word, which runLine ensures by returning early on an empty line. The
// argument count is checked before the handler runs, so handlers may index the words their entry
// guarantees.
bool Console::execute(const std::string& line, const TokenizedLine& tl, std::string& error) {
  const Args& t = tl.tokens;
  const std::string& cmd = t[0].text;
  const size_t argc = t.size() - 1;
  if (const Command* c = builtin(cmd)) {
    if (argc < c->minArgs || argc > c->maxArgs) {
      error = std::string("expected ") + c->usage;
      return false;
    }
    return (this->*(c->run))(line, tl, error);
  }
  // Registered commands come second and so cannot replace a built-in of the same name. They run
  // with the game already booted and get plain text, without the mark that a word was quoted.
  if (const CommandRunner* runner = findCommand(cmd)) {
    if (!ensureRunning(error)) return false;
    std::vector<std::string> args;
    for (size_t i = 1; i < t.size(); ++i) args.push_back(t[i].text);
    return (*runner)(*this, args, error);
  }
  error = "unknown command";
  return false;
}

// An explicit boot also lifts the block that ensureRunning puts up after a quit, by clearing the
// recorded quit line.
bool Console::cmdBoot(const std::string&, const TokenizedLine&, std::string&) {
  everBooted_ = true;
  quitLine_ = 0;
  host_.boot();
  return true;
}

bool Console::cmdRestart(const std::string&, const TokenizedLine& tl, std::string& error) {
  double seconds = 0;
  // Parsed before anything is stopped, so a bad span leaves the running game as it was. Without an
  // argument the span is zero.
  if (tl.tokens.size() == 2 && !parseSeconds(tl.tokens[1].text, seconds, error)) return false;
  host_.quit();
  // The closed time is passed between the quit and the boot, so the new run starts after the gap
  // rather than living through it.
  host_.passClosedTime(seconds);
  everBooted_ = true;
  quitLine_ = 0;
  host_.boot();
  return true;
}

bool Console::cmdQuit(const std::string&, const TokenizedLine&, std::string& error) {
  if (!host_.running()) {
    error = "the game is not running";
    return false;
  }
  host_.quit();
  // Set here too, for a game that was started on the host without this console. Otherwise the next
  // command would boot it again instead of reporting the quit.
  everBooted_ = true;
  quitLine_ = currentLine_;
  return true;
}

// Zero is accepted and still boots the game if needed, but runs no frame. The upper limit matches
// the one on seconds, a year at 60 frames a second.
bool Console::cmdFrames(const std::string&, const TokenizedLine& tl, std::string& error) {
  const std::string& text = tl.tokens[1].text;
  int n = 0;
  if (!parseInt(text, n) || n < 0) {
    error = "expected a number of frames, got '" + text + "'";
    return false;
  }
  if (n > kMaxFrames) {
    error = "at most " + std::to_string(kMaxFrames) + " frames (a year of virtual time), got " + text;
    return false;
  }
  if (!ensureRunning(error)) return false;
  runFrames(n);
  return true;
}

// Coordinates are passed on as given, without a range check, in the same reference units that
// press uses for control centres. Both are parsed before the game is booted.
bool Console::cmdTap(const std::string&, const TokenizedLine& tl, std::string& error) {
  double x = 0, y = 0;
  if (!parseNumber(tl.tokens[1].text, x, error, "a coordinate") || !parseNumber(tl.tokens[2].text, y, error, "a coordinate"))
    return false;
  if (!ensureRunning(error)) return false;
  tap({static_cast<float>(x), static_cast<float>(y)});
  return true;
}

// Like seed and device, this acts on the host and does not boot the game, so a script can set its
// conditions before the first frame.
bool Console::cmdClock(const std::string&, const TokenizedLine& tl, std::string& error) {
  const Args& t = tl.tokens;
  // The date and time may also be written as two words.
  std::string text = t.size() == 3 ? t[1].text + " " + t[2].text : t[1].text;
  auto when = platform::LocalDateTime::parse(text);
  if (!when) {
    error = "expected a local time YYYY-MM-DDTHH:MM:SS, got '" + text + "'";
    return false;
  }
  if (when->year > kLastClockYear) {
    error = "the clock goes up to the year " + std::to_string(kLastClockYear) + ", got '" + text + "'";
    return false;
  }
  host_.setClock(*when);
  return true;
}

bool Console::cmdSeed(const std::string&, const TokenizedLine& tl, std::string& error) {
  uint64_t s = 0;
  if (!parseUnsigned(tl.tokens[1].text, s)) {
    error = "expected a non-negative integer, got '" + tl.tokens[1].text + "'";
    return false;
  }
  host_.setSeed(s);
  return true;
}

bool Console::cmdScene(const std::string&, const TokenizedLine& tl, std::string& error) {
  const std::string& target = tl.tokens[1].text;
  if (!ensureRunning(error)) return false;
  engine::World& w = world();
  // A counter shows that a load has finished even when the scene asked for is the one already
  // active, where comparing names would show no change.
  const uint64_t before = w.loadsCompleted();
  int index = -1;
  if (w.hasScene(target)) {
    // A name wins over a number: a scene actually called "3" is loaded by name, and build position
    // 3 is tried when no scene has that name.
    w.LoadScene(target);
  } else if (parseInt(target, index) && index >= 0) {
    w.LoadScene(index);
    // An index that leaves no load pending was not a position in the build, so this fails at once
    // instead of waiting for a load that will not come.
    if (!w.loadPending()) {
      error = "no scene at build position " + target;
      return false;
    }
  } else {
    error = "no scene named '" + target + "' in the build";
    return false;
  }
  // The load lands at the end of this frame; the scene's Starts run at the head of the next.
  for (int i = 0; i < 600 && host_.running() && world().loadsCompleted() == before; ++i) runFrames(1);
  // Tested before the world is used again, since the game may have quit in the loop. That loop
  // gives up after 600 frames, ten seconds at 60 a second.
  if (!host_.running()) {
    error = "the game quit while loading the scene";
    return false;
  }
  if (world().loadsCompleted() == before) {
    error = "the scene did not load";
    return false;
  }
  runFrames(1);
  return true;
}

bool Console::cmdWait(const std::string&, const TokenizedLine& tl, std::string& error) {
  double seconds = 0;
  if (!parseSeconds(tl.tokens[1].text, seconds, error)) return false;
  if (!ensureRunning(error)) return false;
  // The target is in unscaled time, so a game that is paused or slowed through its time scale does
  // not stretch the wait. With 0 seconds the loop runs no frame.
  const double target = world().unscaledTime() + seconds;
  // Allow for rounding so 0.5 s at 60 frames per second is exactly 30 frames.
  while (host_.running() && world().unscaledTime() < target - 1e-6) runFrames(1);
  return true;
}

// Finds the button by what it does, not by where it is, then taps its centre through the input
// queue as a player would. Whether the button is interactable is not tested here, so a disabled
// one is still tapped.
bool Console::cmdPress(const std::string&, const TokenizedLine& tl, std::string& error) {
  const Args& t = tl.tokens;
  if (!ensureRunning(error)) return false;
  std::string cls, op;
  if (!splitQualified(t[1].text, cls, op, error)) return false;
  struct Candidate {
    engine::Button* button;
    int order;
    size_t sequence;
  };
  std::vector<Candidate> found;
  size_t sequence = 0;
  forEachObject(world(), [&](engine::GameObject* g) {
    auto* b = g->GetComponent<engine::Button>();
    // The cast picks the overload of isDrawn that takes a component.
    if (!b || !engine::isDrawn(static_cast<const engine::Component*>(b))) return;
    bool matches = false;
    // One matching action among several on the button is enough. Without arguments in the script
    // any stored ones match; with them, they must agree in number and value.
    for (auto& a : b->onClick)
      if (a.className == cls && a.operation == op && (t.size() == 2 || sameArguments(a.args, t, 2))) matches = true;
    // The tap goes to the centre of the rectangle, so a button whose centre lies off the screen is
    // no candidate even if part of it shows.
    if (matches && onScreen(g->transform().worldRect().centre())) found.push_back({b, canvasOrder(g), sequence});
    // Counts the drawn buttons in hierarchy order. Gaps between candidates do not matter, as the
    // numbers are used only to compare which comes later.
    ++sequence;
  });
  if (found.empty()) {
    error = "no visible control on screen clicks " + t[1].text;
    for (size_t i = 2; i < t.size(); ++i) error += " " + t[i].text;
    return false;
  }
  // Drawn last is topmost; a control another one covers at its centre loses to an uncovered one.
  auto above = [](const Candidate& a, const Candidate& b) {
    // Canvas order decides first and hierarchy order breaks ties: order 5 at place 2 is above
    // order 1 at place 9, while with equal orders place 9 is above place 2.
    return a.order != b.order ? a.order > b.order : a.sequence > b.sequence;
  };
  const Candidate* best = nullptr;
  const Candidate* bestUncovered = nullptr;
  for (auto& c : found) {
    if (!best || above(c, *best)) best = &c;
    // The ray often meets a child such as the button's label, so a hit anywhere inside the
    // button's own subtree counts as uncovered.
    engine::Component* hit = engine::Input::get().raycast(c.button->gameObject()->transform().worldRect().centre());
    bool uncovered = hit && isWithin(hit->gameObject(), c.button->gameObject());
    if (uncovered && (!bestUncovered || above(c, *bestUncovered))) bestUncovered = &c;
  }
  // When every match is covered, the topmost one is still tapped at its centre. The candidates
  // hold raw pointers, which stay good because no frame has run since they were collected.
  if (bestUncovered) best = bestUncovered;
  tap(best->button->gameObject()->transform().worldRect().centre());
  return true;
}

// Matches sliders by the operation their change event calls, looking at class and operation name
// alone, since the value is what the script supplies.
bool Console::cmdSlide(const std::string&, const TokenizedLine& tl, std::string& error) {
  const Args& t = tl.tokens;
  std::string cls, op;
  if (!splitQualified(t[1].text, cls, op, error)) return false;
  double v = 0;
  if (!parseNumber(t[2].text, v, error, "a number")) return false;
  if (!ensureRunning(error)) return false;
  // The slider a player can see wins; among equals the last drawn, which is topmost.
  engine::Slider* drawnPick = nullptr;
  engine::Slider* anyPick = nullptr;
  forEachObject(world(), [&](engine::GameObject* g) {
    auto* s = g->GetComponent<engine::Slider>();
    if (!s || !g->activeInHierarchy()) return;
    bool matches = false;
    for (auto& a : s->onValueChanged)
      if (a.className == cls && a.operation == op) matches = true;
    if (!matches) return;
    // Later matches overwrite earlier ones, so the last in the hierarchy is kept. An active slider
    // that is not drawn is used when no drawn one matches.
    anyPick = s;
    if (engine::isDrawn(static_cast<const engine::Component*>(s))) drawnPick = s;
  });
  engine::Slider* chosen = drawnPick ? drawnPick : anyPick;
  if (!chosen) {
    error = "no active slider changes " + t[1].text;
    return false;
  }
  // The value is set on the slider directly, with no pointer movement, and one frame follows so
  // that the game can act on it.
  chosen->setValue(static_cast<float>(v));
  runFrames(1);
  return true;
}

bool Console::cmdType(const std::string& line, const TokenizedLine& tl, std::string& error) {
  if (!ensureRunning(error)) return false;
  std::string cls, member;
  if (!splitQualified(tl.tokens[1].text, cls, member, error)) return false;
  engine::Component* inst = classInstance(cls, error);
  if (!inst) return false;
  // No null test is needed: classInstance has just found this class by the same name.
  const engine::ClassInfo* info = engine::Inspector::get().find(cls);
  const engine::FieldInfo* f = info->field(member);
  if (!f || !f->ref) {
    error = cls + " has no reference field '" + member + "'";
    return false;
  }
  auto* field = componentOf<engine::InputField>(f->ref(inst));
  if (!field) {
    error = tl.tokens[1].text + " does not hold an input field";
    return false;
  }
  // As a player does it: focus the field, enter the text, end the edit.
  field->activate();
  // The text comes from the line itself, from the third word on, so it need not be quoted to hold
  // several words.
  field->setText(restOfLine(line, tl, 2));
  field->deactivate();
  runFrames(1);
  return true;
}

bool Console::cmdCall(const std::string&, const TokenizedLine& tl, std::string& error) {
  const Args& t = tl.tokens;
  if (!ensureRunning(error)) return false;
  std::string cls, op;
  if (!splitQualified(t[1].text, cls, op, error)) return false;
  engine::Component* inst = classInstance(cls, error);
  if (!inst) return false;
  const engine::ClassInfo* info = engine::Inspector::get().find(cls);
  // The lookup uses the argument count as well as the name. The two words subtracted are the
  // command and the qualified name, so "call A.run 1 2" asks for a form with two arguments.
  const engine::OperationInfo* o = info->operation(op, t.size() - 2);
  if (!o) {
    error = cls + " has no operation '" + op + "'";
    return false;
  }
  std::vector<engine::Value> args;
  for (size_t i = 2; i < t.size(); ++i) args.push_back(argumentValue(t[i]));
  std::string why;
  // The operation is invoked directly, past any button and its visibility. No frame runs
  // afterwards, so effects that wait for an update show up after a later wait or frames line.
  if (!o->invoke(inst, args, why)) {
    error = t[1].text + ": " + why;
    return false;
  }
  return true;
}

// Serves both set and unset, which share this handler in the table, and tells them apart by the
// first word. It works on the host's settings without booting the game, so values can be in place
// before the first start.
bool Console::cmdSet(const std::string&, const TokenizedLine& tl, std::string& error) {
  const Args& t = tl.tokens;
  platform::SettingsStore& store = host_.settings();
  if (t[0].text == "unset") {
    if (t.size() != 3 || t[1].text != "pref") {
      error = "expected unset pref KEY";
      return false;
    }
    // The key is not looked up first, so this line passes whether or not the key was there.
    store.DeleteKey(t[2].text);
    return true;
  }
  if (t.size() != 4) {
    error = "expected set pref.int|pref.float|pref.string KEY VALUE";
    return false;
  }
  const std::string& kind = t[1].text;
  const std::string& key = t[2].text;
  const std::string& v = t[3].text;
  if (kind == "pref.int") {
    int i = 0;
    if (!parseInt(v, i)) {
      error = "expected a 32-bit integer, got '" + v + "'";
      return false;
    }
    store.SetInt(key, i);
  } else if (kind == "pref.float") {
    float f = 0;
    // The float is read directly from the text, and the end test refuses trailing characters such
    // as "1.5x".
    auto r = std::from_chars(v.data(), v.data() + v.size(), f);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size()) {
      error = "expected a number, got '" + v + "'";
      return false;
    }
    store.SetFloat(key, f);
  } else if (kind == "pref.string") {
    // The value is a single word, because the table allows exactly three arguments; a text with
    // spaces has to be quoted.
    store.SetString(key, v);
  } else {
    error = "unknown setting type '" + kind + "' (pref.int, pref.float or pref.string)";
    return false;
  }
  return true;
}

bool Console::cmdDevice(const std::string&, const TokenizedLine& tl, std::string& error) {
  const Args& t = tl.tokens;
  if (t.size() != 3) {
    error = "expected device memory MB or device online true|false";
    return false;
  }
  if (t[1].text == "memory") {
    int mb = 0;
    if (!parseInt(t[2].text, mb) || mb <= 0) {
      error = "expected a positive number of megabytes, got '" + t[2].text + "'";
      return false;
    }
    host_.setMemoryMB(mb);
    return true;
  }
  if (t[1].text == "online") {
    bool on = false;
    if (!parseBool(t[2].text, on)) {
      error = "expected true or false, got '" + t[2].text + "'";
      return false;
    }
    host_.setOnline(on);
    return true;
  }
  error = "unknown device setting '" + t[1].text + "' (memory or online)";
  return false;
}

// The table lets through one to four arguments, so the exact shape of each form is checked here.
// Filling does not boot the game and can be set up ahead; earn and close act on an advert already
// showing and need a running game.
bool Console::cmdAds(const std::string&, const TokenizedLine& tl, std::string& error) {
  const Args& t = tl.tokens;
  if (t.size() >= 2 && t[1].text == "fill") {
    if (t.size() != 5) {
      error = "expected ads fill KIND TIER true|false";
      return false;
    }
    auto kind = kindNamed(t[2].text);
    auto tier = platform::adTierFromString(t[3].text);
    bool fill = false;
    if (!kind) {
      error = "unknown advert kind '" + t[2].text + "' (banner, interstitial, rewarded or appopen)";
      return false;
    }
    if (!tier) {
      error = "unknown tier '" + t[3].text + "' (high, medium or low)";
      return false;
    }
    if (*kind == AdKind::AppOpen && *tier != AdTier::High) {
      error = "app-open adverts have only the high tier";
      return false;
    }
    if (!parseBool(t[4].text, fill)) {
      error = "expected true or false, got '" + t[4].text + "'";
      return false;
    }
    host_.setFill(*kind, *tier, fill);
    return true;
  }
  if (t.size() == 2 && (t[1].text == "earn" || t[1].text == "close")) {
    if (!ensureRunning(error)) return false;
    platform::ScriptedAdNetwork* ads = host_.scriptedAds();
    // The host may have no scripted network, which is treated like having no advert on screen.
    bool ok = ads && (t[1].text == "earn" ? ads->earn() : ads->close());
    if (!ok) {
      error = "no full-screen advert is on screen";
      return false;
    }
    return finishFullScreenAdvert(error);
  }
  error = "expected ads fill KIND TIER true|false, ads earn or ads close";
  return false;
}

// Shared end of earn and close. The network is fetched again at each step because the game may
// quit during a frame.
bool Console::finishFullScreenAdvert(std::string& error) {
  // The reward and the close reach the game through the next pumps; one more frame lets the
  // game's Update act on them.
  for (int i = 0; i < 60 && host_.running() && host_.scriptedAds() && host_.scriptedAds()->currentSession(); ++i)
    runFrames(1);
  runFrames(2);
  // The loop above stops after 60 frames, about a second, so a session still open at this point
  // means the advert is stuck and the line fails.
  if (host_.scriptedAds() && host_.scriptedAds()->currentSession()) {
    error = "the advert did not close";
    return false;
  }
  return true;
}

void Console::settleRasters() {
  // In a window big pictures are rasterized on the workers while frames go on; a virtual clock
  // outruns them, so a screenshot waits (in wall time, running no frame) for what is on its way
  // and makes its textures, to show the screen as a player would see it a moment later.
  auto& cache = engine::AssetCache::get();
  // The deadline uses the steady clock, so changes to the system time do not affect it. After ten
  // seconds the screenshot is taken with whatever is ready.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!cache.backgroundIdle() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // Each pass lets the cache take in waiting uploads without advancing the game. The bound of 1000
  // passes keeps a queue that does not drain from hanging the script.
  for (int i = 0; i < 1000 && cache.uploadsWaiting() > 0; ++i) cache.beginFrame();
}

bool Console::cmdScreenshot(const std::string&, const TokenizedLine& tl, std::string& error) {
  const std::string& file = tl.tokens[1].text;
  if (!ensureRunning(error)) return false;
  std::filesystem::path p(file);
  // Relative names go under the screenshot folder when one is set; an absolute path is used as
  // written.
  if (p.is_relative() && !screenshotDir_.empty()) p = std::filesystem::path(screenshotDir_) / p;
  std::error_code ec;
  // The error code keeps a failure from throwing. It is not read, because a folder that could not
  // be made shows up as the write error below.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  std::string why;
  // Headless runs skip the wait. It comes before the capture, so pictures still being prepared are
  // in the image.
  if (!host_.backend().headless()) settleRasters();
  if (!host_.backend().screenshot(world(), p.string(), why)) {
    error = "cannot write " + p.string() + ": " + why;
    return false;
  }
  ++screenshots_;
  return true;
}

bool Console::cmdExpect(const std::string& line, const TokenizedLine& tl, std::string& error) {
  const Args& t = tl.tokens;
  if (t.size() < 4) {
    error = "expected expect SUBJECT OP VALUE";
    return false;
  }
  // The comparison is checked before the subject is read, because reading some subjects boots the
  // game.
  auto op = parseCompareOp(t[2].text);
  if (!op) {
    error = "unknown comparison '" + t[2].text + "' (==, !=, <, <=, >, >= or contains)";
    return false;
  }
  std::string expected = restOfLine(line, tl, 3);
  std::string actual;
  if (!readSubject(t[1].text, actual, error)) return false;
  if (compareValues(actual, *op, expected)) return true;
  // An empty value is shown as a pair of quotes, so the message does not end in nothing. For
  // "expect scene == Home" in scene Menu it reads "expected == Home, got Menu".
  auto shown = [](const std::string& v) { return v.empty() ? std::string("\"\"") : v; };
  error = "expected " + t[2].text + " " + shown(expected) + ", got " + shown(actual);
  return false;
}

// Prints the subject as written and its value, with the line number. The same subjects work here
// as in expect, which makes it useful for finding the value to expect.
bool Console::cmdPrint(const std::string&, const TokenizedLine& tl, std::string& error) {
  std::string value;
  if (!readSubject(tl.tokens[1].text, value, error)) return false;
  out_ << "line " << currentLine_ << ": " << tl.tokens[1].text << " = " << value << "\n";
  return true;
}

// Goes from the specific to the general: fixed names and prefixes first, then registered subjects,
// then any class and field. The order matters because "pref.int:x" also has the dotted shape of a
// class reading. Settings, analytics, process and advert subjects are answered before the game is
// needed, so they can be read after it has quit.
bool Console::readSubject(const std::string& subject, std::string& value, std::string& error) {
  // Strips the prefix and gives the remainder, which is written only on a match. A subject shorter
  // than the prefix does not match.
  auto after = [&](const std::string& prefix, std::string& rest) {
    if (subject.compare(0, prefix.size(), prefix) != 0) return false;
    rest = subject.substr(prefix.size());
    return true;
  };
  std::string rest;
  if (after("pref.", rest)) {
    // Splits at the first colon, so a key may contain colons: "pref.int:a:b" reads the integer
    // stored under "a:b".
    auto colon = rest.find(':');
    std::string kind = rest.substr(0, colon);
    std::string key = colon == std::string::npos ? "" : rest.substr(colon + 1);
    if (colon == std::string::npos || key.empty()) {
      error = "expected pref.int:KEY, pref.float:KEY, pref.string:KEY or pref.has:KEY";
      return false;
    }
    platform::SettingsStore& s = host_.settings();
    // A missing key reads as 0 or empty text, the same as a stored 0 or empty text; pref.has tells
    // the two apart.
    if (kind == "int") value = std::to_string(s.GetInt(key, 0));
    else if (kind == "float") value = floatText(s.GetFloat(key, 0.0f));
    else if (kind == "string") value = s.GetString(key, "");
    else if (kind == "has") value = boolText(s.HasKey(key));
    else {
      error = "unknown setting type '" + kind + "' (int, float, string or has)";
      return false;
    }
    return true;
  }
  if (subject == "analytics.last") {
    value = host_.recorder() ? host_.recorder()->last() : "";
    return true;
  }
  if (after("analytics.count:", rest)) {
    auto colon = rest.find(':');
    std::string kind = rest.substr(0, colon);
    if (colon == std::string::npos ||
        (kind != "level_start" && kind != "level_complete" && kind != "level_fail" && kind != "custom")) {
      error = "expected analytics.count:KIND:NAME with KIND level_start, level_complete, level_fail or custom";
      return false;
    }
    // Everything after the second colon is the name, further colons included. Without a recorder
    // the count is 0.
    value = std::to_string(host_.recorder() ? host_.recorder()->count(kind, rest.substr(colon + 1)) : 0);
    return true;
  }
  if (subject == "process.cpu") {
    // CPU seconds of the whole process so far (every thread, user and system), for measuring
    // what a screen costs between two prints.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Adds user and system time, whole seconds and microseconds apart: 1 s 250000 us of user time
    // and 0 s 500000 us of system time give "1.750".
    double seconds = static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                     static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    value = text;
    return true;
  }
  if (subject == "process.rss" || subject == "process.peak") {
    // The resident set now, or its high-water mark, of this process in MiB.
    auto mib = processStatusMiB(subject == "process.rss" ? "VmRSS" : "VmHWM");
    if (!mib) {
      error = "cannot read " + subject + " from /proc/self/status";
      return false;
    }
    // Rounds to one decimal: 123.456 becomes 1234.56, then 1235, then 123.5.
    value = floatText(static_cast<float>(std::round(*mib * 10) / 10));
    return true;
  }
  if (subject == "ads.showing") {
    value = host_.scriptedAds() ? host_.scriptedAds()->showing() : "none";
    return true;
  }
  if (subject == "ads.banner") {
    value = host_.scriptedAds() ? host_.scriptedAds()->bannerTier() : "none";
    return true;
  }
  if (after("ads.loads:", rest)) {
    // Exactly two parts are required, so both a missing tier and an extra colon end in the usage
    // message.
    auto parts = split(rest, ':');
    std::optional<AdKind> kind = parts.size() == 2 ? kindNamed(parts[0]) : std::nullopt;
    std::optional<AdTier> tier = parts.size() == 2 ? platform::adTierFromString(parts[1]) : std::nullopt;
    if (!kind || !tier) {
      error = "expected ads.loads:KIND:TIER (banner interstitial rewarded appopen; high medium low)";
      return false;
    }
    value = std::to_string(host_.loads(*kind, *tier));
    return true;
  }

  // Everything below reads the running game.
  if (!ensureRunning(error)) return false;
  if (subject == "scene") {
    value = world().activeSceneName();
    return true;
  }
  if (subject == "timescale") {
    value = floatText(world().timeScale());
    return true;
  }
  if (subject == "music") {
    value = engine::AudioSource::playingMusicClip();
    return true;
  }
  // A registered reader is asked before the general class reading and so takes precedence over a
  // class field written the same way.
  if (const SubjectReader* reader = findSubject(subject)) return (*reader)(*this, subject, value, error);
  return readClassSubject(subject, value, error);
}

// Returns null with the error filled in for an unknown class and for a known one with no instance
// at present. Callers return at once on null and leave the text as it is.
engine::Component* Console::classInstance(const std::string& className, std::string& error) {
  const engine::ClassInfo* info = engine::Inspector::get().find(className);
  if (!info) {
    error = "no such class '" + className + "'";
    return nullptr;
  }
  engine::Component* inst = info->instance ? info->instance() : nullptr;
  if (!inst) error = "no instance of " + className + " in the loaded scenes";
  return inst;
}

// Reads Class.member or Class.member.suffix. Here the class name ends at the first dot, unlike in
// splitQualified, because the suffix needs the last one.
bool Console::readClassSubject(const std::string& subject, std::string& value, std::string& error) {
  auto parts = split(subject, '.');
  if (parts.size() < 2 || parts[0].empty()) {
    error = "unknown subject";
    return false;
  }
  const std::string& cls = parts[0];
  engine::Component* inst = classInstance(cls, error);
  if (!inst) return false;
  if (parts.size() > 3 || parts[1].empty()) {
    error = "unknown subject (expected Class.member or Class.member.suffix)";
    return false;
  }
  const engine::ClassInfo* info = engine::Inspector::get().find(cls);
  const engine::FieldInfo* f = info->field(parts[1]);
  // A real field comes first: a class with its own field called "text" gives that field, and the
  // suffix meaning applies when there is no such field.
  if (!f) {
    // `Class.visible` and the like read the class's instance itself.
    if (parts.size() == 2 && isReferenceSuffix(parts[1])) return readReference(inst, parts[1], value, error);
    error = cls + " has no field or property '" + parts[1] + "'";
    return false;
  }
  // Without a suffix the reading depends on what the field offers: its value, else the name of the
  // object it refers to, else the length of the list.
  if (parts.size() == 2) {
    if (f->get) {
      auto v = f->get(inst);
      if (!v) {
        error = "cannot read " + subject;
        return false;
      }
      value = engine::valueToString(*v);
      return true;
    }
    if (f->ref) {
      auto* o = f->ref(inst);
      // A reference to a component is shown by the name of the object it sits on. An empty
      // reference fails both casts and reads "none".
      if (auto* g = dynamic_cast<engine::GameObject*>(o)) value = g->name;
      else if (auto* c = dynamic_cast<engine::Component*>(o); c && c->gameObject()) value = c->gameObject()->name;
      else value = "none";
      return true;
    }
    if (f->count) {
      value = std::to_string(f->count(inst));
      return true;
    }
    error = "cannot read " + subject;
    return false;
  }
  const std::string& suffix = parts[2];
  // Handled before the reference test, since a list field need not have a reference to follow.
  if (suffix == "count") {
    if (!f->count) {
      error = cls + "." + parts[1] + " is not a list";
      return false;
    }
    value = std::to_string(f->count(inst));
    return true;
  }
  if (!f->ref) {
    error = cls + "." + parts[1] + " is not a reference to an object or component";
    return false;
  }
  return readReference(f->ref(inst), suffix, value, error);
}

bool Console::readReference(engine::Object* target, const std::string& suffix, std::string& value,
                            std::string& error) {
  // A destroyed object is treated as an empty reference, so a field that still points to it reads
  // like one that was cleared.
  if (target && !target->alive()) target = nullptr;
  auto* comp = dynamic_cast<engine::Component*>(target);
  auto* go = comp ? comp->gameObject() : dynamic_cast<engine::GameObject*>(target);
  // Also covers a component that is no longer attached to an object, so everything below can rely
  // on go being set.
  if (!target || !go) {
    // Nothing there is neither active nor drawn; the other readings have no answer.
    if (suffix == "active" || suffix == "visible") {
      value = "false";
      return true;
    }
    error = "refers to nothing";
    return false;
  }
  if (suffix == "active") {
    // For a component this is the state of its object; whether the component itself is switched on
    // is read with .enabled.
    value = boolText(go->activeInHierarchy());
    return true;
  }
  if (suffix == "visible") {
    value = boolText(comp ? engine::isDrawn(static_cast<const engine::Component*>(comp))
                          : engine::isDrawn(static_cast<const engine::GameObject*>(go)));
    return true;
  }
  if (suffix == "enabled") {
    if (!comp) {
      error = "is an object; .enabled reads a component (a canvas, an animator)";
      return false;
    }
    value = boolText(comp->enabled());
    return true;
  }
  if (suffix == "text") {
    // The input field is tried first, so an object with both components gives what was entered,
    // not a label's text.
    if (auto* field = componentOf<engine::InputField>(target)) value = field->text;
    else if (auto* text = componentOf<engine::Text>(target)) value = text->text;
    else {
      error = "has no text or input field";
      return false;
    }
    return true;
  }
  if (suffix == "interactable") {
    // A button or other control is preferred over a canvas group on the same object. The flag is
    // the component's own; groups further up are not taken into account.
    if (auto* s = componentOf<engine::Selectable>(target)) value = boolText(s->interactable);
    else if (auto* g = componentOf<engine::CanvasGroup>(target)) value = boolText(g->interactable);
    else {
      error = "is not a control";
      return false;
    }
    return true;
  }
  if (suffix == "sprite") {
    std::string sprite;
    if (auto* img = componentOf<engine::Image>(target)) sprite = img->sprite;
    else if (auto* sr = componentOf<engine::SpriteRenderer>(target)) sprite = sr->sprite;
    else {
      error = "has no image or sprite renderer";
      return false;
    }
    // An empty name becomes "none", which gives a script a word to compare with.
    value = sprite.empty() ? "none" : sprite;
    return true;
  }
  if (suffix == "alpha") {
    // The referenced component itself counts first, then its neighbours. A reference to a picture
    // beside a canvas group reads the picture's colour alpha, while a reference to their object
    // reads the group. The value is not multiplied by the alpha of parents.
    if (auto* g = dynamic_cast<engine::CanvasGroup*>(target)) value = floatText(g->alpha);
    else if (auto* gr = dynamic_cast<engine::Graphic*>(target)) value = floatText(gr->color.a);
    else if (auto* g2 = go->GetComponent<engine::CanvasGroup>()) value = floatText(g2->alpha);
    else if (auto* gr2 = go->GetComponent<engine::Graphic>()) value = floatText(gr2->color.a);
    else {
      error = "has no canvas group or graphic";
      return false;
    }
    return true;
  }
  if (suffix == "value") {
    if (auto* s = componentOf<engine::Slider>(target)) {
      value = floatText(s->value);
      return true;
    }
    error = "is not a slider";
    return false;
  }
  // Any other word names a field of the referenced component (`Splash.Slider.maxValue`), or of
  // the first component of the referenced object that has one.
  auto readField = [&](engine::Component* c) {
    const engine::ClassInfo* info = engine::Inspector::get().classOf(c);
    const engine::FieldInfo* f = info ? info->field(suffix) : nullptr;
    // Fields without a getter, such as lists and plain references, are passed over, so the search
    // can go on to the next component.
    if (!f || !f->get) return false;
    auto v = f->get(c);
    if (!v) return false;
    value = engine::valueToString(*v);
    return true;
  };
  // A reference to a component looks in that component alone; a reference to an object takes the
  // first living component with a readable field of that name.
  if (comp) {
    if (readField(comp)) return true;
  } else {
    for (auto& c : go->components())
      if (c->alive() && readField(c.get())) return true;
  }
  error = "unknown suffix '." + suffix + "'";
  return false;
}

}  // namespace app
