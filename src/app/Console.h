#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "hosting/ConsoleExtensions.h"
#include "app/ScenarioSyntax.h"

namespace engine {
class Component;
}

namespace app {

class GameHost;
class ScreenWatch;

/// Runs scenario scripts against the game in virtual time: one command a line, each line
/// passing or failing; a failing line prints `line N: ...` and the run carries on.
class Console : public ConsoleApi {
 public:
  /// Drives host; failures go to out; relative screenshot names resolve against screenshotDir.
  Console(GameHost& host, std::ostream& out, std::string screenshotDir);

  /// Runs every line of a script; true when no line failed.
  bool run(const std::string& script);
  /// Runs one line (numbered for messages); true when it passed or holds no command.
  bool runLine(const std::string& line, size_t lineNumber);
  /// Lines that ran and passed so far.
  int passed() const { return passed_; }
  /// Lines that failed so far.
  int failed() const { return failed_; }
  /// Screenshots written so far.
  int screenshotsTaken() const { return screenshots_; }

  /// The running world (the game must be running).
  engine::World& world() override;
  /// Runs n frames (of 1/60 s unless a frame runner is set), fewer when the game quits meanwhile.
  void runFrames(int n) override;
  /// Runs each frame through runner instead of a bare 1/60 s step: a windowed run steps the game
  /// and draws it, on the virtual or the real clock. Null goes back to the bare step.
  void setFrameRunner(std::function<void()> runner) { frameRunner_ = std::move(runner); }
  /// Checks the screen after every `wait` and `screenshot` line through watch (null: no check);
  /// a new finding fails the line, naming the screen, the text's path and the figure.
  void setScreenWatch(ScreenWatch* watch) { screenWatch_ = watch; }
  /// Taps at reference coordinates through the input path.
  void tap(engine::Vec2 ref) override;
  /// Drags from one reference point to another over a number of frames.
  void drag(engine::Vec2 from, engine::Vec2 to, int frames) override;
  /// Reads a suffix of an object or component as `Class.member.suffix` does.
  bool readReference(engine::Object* target, const std::string& suffix, std::string& value,
                     std::string& error) override;

 private:
  using Args = std::vector<Token>;
  /// Runs one built-in command on its tokenized line; false with error set.
  using Handler = bool (Console::*)(const std::string& line, const TokenizedLine& tl, std::string& error);
  struct Command;
  /// The built-in command of that name, or null.
  static const Command* builtin(const std::string& name);

  bool execute(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool ensureRunning(std::string& error);
  bool readSubject(const std::string& subject, std::string& value, std::string& error);
  bool readClassSubject(const std::string& subject, std::string& value, std::string& error);

  bool cmdBoot(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdRestart(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdQuit(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdScene(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdWait(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdFrames(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdPress(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdTap(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdSlide(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdType(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdCall(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdSet(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdDevice(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdClock(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdSeed(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdAds(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdScreenshot(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdExpect(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool cmdPrint(const std::string& line, const TokenizedLine& tl, std::string& error);
  bool finishFullScreenAdvert(std::string& error);
  /// Waits for the pictures the raster workers are still making and turns them into textures.
  void settleRasters();
  /// The component a `Class.member` reference names: the field's target, or for a member that is
  /// itself a reference suffix, the class instance; false with error set.
  engine::Component* classInstance(const std::string& className, std::string& error);

  GameHost& host_;
  std::ostream& out_;
  std::function<void()> frameRunner_;
  ScreenWatch* screenWatch_ = nullptr;
  std::string screenshotDir_;
  int passed_ = 0;
  int failed_ = 0;
  int screenshots_ = 0;
  bool everBooted_ = false;
  size_t quitLine_ = 0;
  size_t currentLine_ = 0;
};

}  // namespace app
