#include "app/Demo.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>

#include "app/GameHost.h"
#include "app/LogFile.h"
#include "app/ScreenWatch.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "engine/backend/Backend.h"

namespace app {
namespace {

constexpr int kFramesPerScene = 120;  // two seconds at 60 frames per second
constexpr int kFramesPerPanel = 40;
constexpr int kMaxBuildPositions = 64;

// The panels a scene's screenshots show besides the scene itself: each is opened, in order, by
// an operation called through the inspector (its class's instance), and then pictured; a step
// without a shot name only closes what the next one must not show.
struct PanelShot {
  const char* scene;
  const char* shot;
  const char* cls;
  const char* op;
  const char* arg;
  /// Seconds to wait before the shot instead of the usual pause, plus the value of an int
  /// field for waits the game draws at random (the match's countdown).
  double seconds = 0;
  const char* secondsField = nullptr;
};
const PanelShot kPanelShots[] = {
    {"MainMenu", "hub", "MenuController", "hideFirstTimePanel", nullptr},
    {"MainMenu", "profile", "MenuController", "showUserProfilePanel", nullptr},
    {"MainMenu", "settings", "MenuController", "showSettingPanel", nullptr},
    {"MainMenu", "stats", "MenuController", "showStatsPanel", nullptr},
    {"MainMenu", "shop", "MenuController", "showShopOfferPanel", nullptr},
    {"MainMenu", "daily", "MenuController", "showDailyOfferPanel", nullptr},
    {"MainMenu", "premium", "MenuController", "showPremiumOfferPanel", nullptr},
    {"MainMenu", "exit", "MenuController", "showExitPanel", nullptr},
    {"MainMenu", nullptr, "ExitController", "hide", nullptr},
    {"MainMenu", "rate-us", "RateUsController", "display", nullptr},
    {"MainMenu", nullptr, "RateUsController", "hide", nullptr},
    {"MainMenu", "levels", "LevelMenuController", "display", nullptr},
    {"MainMenu", nullptr, "LevelMenuController", "hide", nullptr},
    {"MainMenu", "decor", "MenuController", "showDecor", nullptr},
    {"MainMenu", "model", "MenuController", "showModelSelectionPanel", "playBtn"},
    {"MainMenu", "shuffle", "ModelSelectionController", "hide", nullptr},
    // The match: the preview, then the submission's countdown, reveal and score card, then the
    // result (a step without an operation only waits for its shot).
    {"Game1", "preview", "GameController", "ShowPreviewPanel", nullptr, 1.0},
    {"Game1", "submit", "GameController", "showSubmitPanel", nullptr, 1.8, "GameController.countdownLength"},
    {"Game1", "result", nullptr, nullptr, nullptr, 5.0},
    {"Game", "makeup", "GameManager", "showMakeupItems", nullptr},
};

double intField(const char* name) {
  const std::string field(name);
  const size_t dot = field.rfind('.');
  const engine::ClassInfo* cls = dot == std::string::npos ? nullptr : engine::Inspector::get().find(field.substr(0, dot));
  engine::Component* target = cls && cls->instance ? cls->instance() : nullptr;
  const engine::FieldInfo* f = cls ? cls->field(field.substr(dot + 1)) : nullptr;
  auto v = target && f && f->get ? f->get(target) : std::nullopt;
  auto n = v ? engine::valueToNumber(*v) : std::nullopt;
  return n ? *n : 0;
}

bool callOperation(const PanelShot& p) {
  const engine::ClassInfo* cls = engine::Inspector::get().find(p.cls);
  engine::Component* target = cls && cls->instance ? cls->instance() : nullptr;
  const engine::OperationInfo* op = cls ? cls->operation(p.op, p.arg ? 1 : 0) : nullptr;
  if (!target || !op) return false;
  std::vector<engine::Value> args;
  if (p.arg) args.emplace_back(std::string(p.arg));
  std::string error;
  return op->invoke(target, args, error);
}

std::string fileName(int number, const std::string& scene) {
  std::string safe;
  for (char c : scene) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%02d-", number);
  return prefix + safe + ".png";
}

}  // namespace

int runDemo(GameHost& host, const std::string& folder, std::ostream& out, LogFile& log, ScreenWatch* watch) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    engine::logError("demo: cannot create the screenshot folder ", folder, ": ", ec.message());
    return 1;
  }
  const std::string absolute = std::filesystem::absolute(folder, ec).string();
  host.boot();
  int shots = 0;
  int failures = 0;
  int unreadable = 0;
  std::set<std::string> visited;

  auto capture = [&](int frames, const std::string& suffix) {
    engine::World& w = *host.world();
    for (int i = 0; i < frames && host.running(); ++i) host.frame(1.0 / 60);
    if (!host.running()) return;
    std::string scene = host.world()->activeSceneName();
    visited.insert(scene);
    std::string path = absolute + "/" + fileName(shots + 1, suffix.empty() ? scene : scene + "-" + suffix);
    std::string error;
    if (host.backend().screenshot(w, path, error)) {
      ++shots;
      out << "demo: " << scene << " -> " << path << "\n";
      if (watch) {
        const std::string shot = std::filesystem::path(path).filename().string();
        for (const std::string& f : watch->check(w, scene + " (" + shot + ")")) {
          out << "demo: " << f << "\n";
          ++unreadable;
        }
      }
    } else {
      ++failures;
      engine::logError("demo: screenshot of ", scene, " failed: ", error);
    }
  };

  auto captureScene = [&] {
    capture(kFramesPerScene, "");
    const std::string scene = host.world()->activeSceneName();
    for (const PanelShot& p : kPanelShots) {
      if (scene != p.scene || !host.running()) continue;
      if (p.cls && !callOperation(p)) {
        engine::logWarning("demo: cannot call ", p.cls, ".", p.op, " on ", scene);
        continue;
      }
      const double wait = p.seconds + (p.secondsField ? intField(p.secondsField) : 0);
      if (p.shot) capture(wait > 0 ? static_cast<int>(wait * 60 + 0.5) : kFramesPerPanel, p.shot);
    }
  };

  captureScene();
  for (int position = 0; position < kMaxBuildPositions && host.running(); ++position) {
    // The world can only be asked for a position by loading it: the first miss ends the build
    // and its "no such scene" line is expected, so it is kept out of the log.
    log.setQuiet(true);
    host.world()->LoadScene(position);
    log.setQuiet(false);
    if (!host.world()->loadPending()) break;
    const uint64_t before = host.world()->loadsCompleted();
    while (host.running() && host.world()->loadsCompleted() == before) host.frame(1.0 / 60);
    if (!host.running()) break;
    if (visited.count(host.world()->activeSceneName())) continue;
    captureScene();
  }
  // A build with a stage-clear screen (the free mode's preview) shows it too: a look submitted
  // with the make-up panel opened ends on it.
  const engine::ClassInfo* look = engine::Inspector::get().find("preview");
  if (host.running() && look && host.world()->hasScene("Game")) {
    host.world()->LoadScene("Game");
    const uint64_t before = host.world()->loadsCompleted();
    while (host.running() && host.world()->loadsCompleted() == before) host.frame(1.0 / 60);
    for (int i = 0; i < 30 && host.running(); ++i) host.frame(1.0 / 60);
    engine::Component* target = look->instance ? look->instance() : nullptr;
    const engine::OperationInfo* submit = look->operation("submitLooks", 0);
    if (target && submit) {
      // The picture is of the panel, so the submit's interstitial is switched off for it.
      if (auto* store = platform::services().settings) {
        store->SetInt("makeupBtnClicked", 1);
        store->SetInt("DoNotShowAds", 1);
      }
      std::string error;
      submit->invoke(target, {}, error);
      capture(kFramesPerPanel, "stage-clear");
      if (auto* store = platform::services().settings) store->DeleteKey("DoNotShowAds");
    }
  }
  host.quit();
  out << "demo: " << shots << " screenshot(s) in " << absolute << "\n";
  if (watch) {
    out << "demo: screen check: " << unreadable << " text(s) a player cannot read";
    if (watch->exempted() > 0) out << ", " << watch->exempted() << " finding(s) left out by the exemptions";
    out << "\n";
  }
  return failures == 0 && unreadable == 0 && shots > 0 ? 0 : 1;
}

}  // namespace app
