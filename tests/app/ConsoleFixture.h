#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/GameHost.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/backend/Backend.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace app_test {

/// A fresh folder under the system temp folder, removed again at the end of the test.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("velmora-app-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string str() const { return path_.string(); }
  std::filesystem::path path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Mood values for enumeration fields and arguments.
enum class Mood { Calm, Happy, Cross };

/// The component the console test scene exposes through the inspector.
class ConsoleProbe : public engine::Behaviour<ConsoleProbe> {
 public:
  static inline engine::ClassInstance<ConsoleProbe> instance;
  int count = 0;
  int lastMark = 0;
  int blockedPresses = 0;
  float volume = 0.0f;
  std::string name;
  Mood mood = Mood::Calm;
  engine::Text* label = nullptr;
  engine::Weak<engine::GameObject> panel;
  std::vector<engine::GameObject*> items;
  engine::InputField* nameField = nullptr;

  void Awake() override { instance = this; }
  void bump(int by) { count += by; }
  void mark(int which) { lastMark = which; }
  void blocked() { ++blockedPresses; }
  void hidden() {}
  void setVolume(float v) { volume = v; }
  void named(std::string n) { name = std::move(n); }
  void setMood(Mood m) { mood = m; }
};

/// The build the console tests boot: "Probe" (first) and "Second" (build position 1).
inline constexpr const char* kTestBuild = "console-test";

/// A game host on the headless backend over a fresh data folder, with a console writing to `out`.
class ConsoleFixture : public ::testing::Test {
 protected:
  ConsoleFixture() {
    backend = engine::makeHeadlessBackend();
    std::string why;
    EXPECT_TRUE(backend->init(engine::BackendConfig{}, why)) << why;
    app::HostConfig config;
    config.dataDir = dir.str();
    config.assetDir = VELMORA_ASSET_DIR;
    config.build = kTestBuild;
    config.scripted = true;
    config.seed = 1;
    config.clock = platform::LocalDateTime::parse("2026-12-23T10:00:00");
    host = std::make_unique<app::GameHost>(config, *backend);
    console = std::make_unique<app::Console>(*host, out, (dir.path() / "shots").string());
  }
  ~ConsoleFixture() override {
    console.reset();
    host.reset();
  }

  /// Runs script lines; true when every line passed.
  bool run(const std::string& script) { return console->run(script); }
  /// Runs one line and returns what the console printed for it.
  std::string runOne(const std::string& line) {
    out.str("");
    console->runLine(line, 1);
    return out.str();
  }

  TempDir dir;
  std::ostringstream out;
  std::unique_ptr<engine::Backend> backend;
  std::unique_ptr<app::GameHost> host;
  std::unique_ptr<app::Console> console;
};

}  // namespace app_test
