#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace app {

/// What a game-level console command or subject may do with the running game.
class ConsoleApi {
 public:
  virtual ~ConsoleApi() = default;
  /// The running world.
  virtual engine::World& world() = 0;
  /// Runs n frames of 1/60 s.
  virtual void runFrames(int n) = 0;
  /// Taps at reference coordinates through the input path: press, a frame, release, a frame.
  virtual void tap(engine::Vec2 ref) = 0;
  /// Drags as a finger would: press at from, move to `to` over `frames` frames, release there.
  virtual void drag(engine::Vec2 from, engine::Vec2 to, int frames) = 0;
  /// Reads a suffix (`text`, `active`, `visible`, `enabled`, `interactable`, `sprite`, `alpha`,
  /// `value`) of an object or component as the console's own subjects do; false with error set.
  virtual bool readReference(engine::Object* target, const std::string& suffix, std::string& value,
                             std::string& error) = 0;
};

/// Reads a subject the game serves (the whole subject text is passed); false with error set.
using SubjectReader =
    std::function<bool(ConsoleApi& console, const std::string& subject, std::string& value, std::string& error)>;
/// Runs a command the game adds (arguments after the name); false with error set.
using CommandRunner =
    std::function<bool(ConsoleApi& console, const std::vector<std::string>& args, std::string& error)>;

/// Serves every subject equal to prefix or starting with prefix followed by `.` or `:`
/// (`item` serves `item.dress.0.interactable`). The console's own subjects take precedence.
void registerSubject(const std::string& prefix, SubjectReader reader);
/// Adds a command; it runs once the game is running (booting it when the script has not yet).
void registerCommand(const std::string& name, CommandRunner runner);

/// Reads a position argument: a whole number of up to six digits; false for any other text.
bool parseIndex(const std::string& text, int& out);
/// Reads the only argument of a command as a position; false with error set to usage otherwise.
bool indexArgument(const std::vector<std::string>& args, int& index, const std::string& usage, std::string& error);

/// The reader serving a subject, or null.
const SubjectReader* findSubject(const std::string& subject);
/// The runner of a command, or null.
const CommandRunner* findCommand(const std::string& name);

}  // namespace app
