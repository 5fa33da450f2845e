#pragma once
#include <set>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

/// Runs the readability check on every screen a run stops at and keeps what it found: each
/// text that does not fit or stands out too little, once per run, minus the listed exemptions.
class ScreenWatch {
 public:
  /// Reads the exemptions: one object path prefix a line, `#` starting a comment; false with
  /// error naming the file and line when it cannot be read or a line holds more than a path.
  bool loadExemptions(const std::string& file, std::string& error);
  /// Adds one object path prefix whose findings are not counted.
  void exempt(std::string pathPrefix) { exempt_.push_back(std::move(pathPrefix)); }
  /// Checks the world's current frame as the screen called name; the lines of findings not
  /// seen before in this run ("screen NAME: PATH \"TEXT\": FIGURE"), empty when it reads well.
  std::vector<std::string> check(engine::World& world, const std::string& name);
  /// Findings skipped because an exemption covers them, for the run's closing line.
  int exempted() const { return exempted_; }

 private:
  bool isExempt(const std::string& path) const;

  std::vector<std::string> exempt_;
  std::set<std::string> seen_;
  int exempted_ = 0;
};

}  // namespace app
