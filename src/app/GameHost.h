#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/ForwardingAnalytics.h"
#include "app/HostConfig.h"
#include "platform/AdNetwork.h"
#include "platform/LocalDateTime.h"
#include "platform/ScriptedAdNetwork.h"

namespace engine {
class Backend;
class World;
}  // namespace engine

namespace platform {
class SettingsStore;
class SqliteSettingsStore;
class SystemDevice;
class HouseAdNetwork;
class JsonlAnalytics;
class RecordingAnalytics;
class StoreNoticeOverlay;
}  // namespace platform

namespace app {

/// Runs the game: boots it (world, platform services, the build's first scene), steps its
/// frames and quits it as the application does. A run may boot and quit more than once; the
/// device settings, the seed, the advert fill and the analytics record carry over.
class GameHost {
 public:
  /// Sets up a run drawing through backend (which outlives the host); nothing boots yet.
  GameHost(HostConfig config, engine::Backend& backend);
  /// Quits a running game and clears the platform services.
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  /// Starts the game at its first scene and runs its first frame (quits a running game first).
  void boot();
  /// Opens the real mixer (once per run) when the configuration asks for real audio.
  void openAudio();
  /// Opens the mixer only when openAudio is called, not at boot: probing the sound device takes
  /// long on some machines, so the app does it after the first frame is on screen.
  void deferAudioUntilFirstFrame() { deferAudio_ = true; }
  /// Quit handlers, settings and analytics flushed, scenes torn down; nothing happens when closed.
  void quit();
  /// True between boot and quit.
  bool running() const { return world_ != nullptr; }
  /// One frame of dt seconds: the world's frame, the overlays' timers and the silent mixer's
  /// clock; quits when the game asked the device to.
  void frame(double dt);

  /// The running world, or null when the game is closed.
  engine::World* world() const { return world_.get(); }
  /// The backend frames are drawn and screenshots taken with.
  engine::Backend& backend() const { return backend_; }
  /// The run's set-up, with the device settings and seed changed since.
  const HostConfig& config() const { return config_; }
  /// The first scene of the build in use (known after the first boot).
  const std::string& firstScene() const { return firstScene_; }
  /// The settings store of the data folder; open between boots too.
  platform::SettingsStore& settings();
  /// The running device, or null when closed.
  platform::SystemDevice* device() const { return device_.get(); }
  /// The scripted ad network of the running game (scripted runs only), or null.
  platform::ScriptedAdNetwork* scriptedAds() const { return scripted_.get(); }
  /// The analytics recorder of a scripted run (lives for the whole run), or null.
  platform::RecordingAnalytics* recorder() const { return recorder_.get(); }

  /// Device memory reported from now on.
  void setMemoryMB(int megabytes);
  /// Network reachability reported from now on.
  void setOnline(bool online);
  /// Sets the device clock; it then runs on with the frames' unscaled time.
  void setClock(const platform::LocalDateTime& t);
  /// Seeds the random source now and at later boots.
  void setSeed(uint64_t seed);
  /// Lets seconds pass on the device clock while the game is closed.
  void passClosedTime(double seconds);
  /// Whether the scripted network fills loads of a kind and tier, now and after later boots.
  void setFill(platform::AdKind kind, platform::AdTier tier, bool fill);
  /// Load requests for a kind and tier made in this run, over every boot.
  int loads(platform::AdKind kind, platform::AdTier tier) const;

 private:
  void openStore();
  void makeDevice();
  void applyTextureBudget();
  void makeAds();
  void makeAnalytics();
  double unscaledNow() const;

  HostConfig config_;
  engine::Backend& backend_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<platform::SqliteSettingsStore> store_;
  // Told once a run, when the store cannot save.
  std::unique_ptr<platform::StoreNoticeOverlay> storeNotice_;
  std::unique_ptr<platform::SystemDevice> device_;
  std::unique_ptr<platform::ScriptedAdNetwork> scripted_;
  std::unique_ptr<platform::HouseAdNetwork> house_;
  std::unique_ptr<platform::JsonlAnalytics> jsonl_;
  ForwardingAnalytics forward_;
  std::unique_ptr<platform::RecordingAnalytics> recorder_;
  std::string firstScene_;
  // The device clock while the game is closed: where it stands (when set), or the shift to apply.
  std::optional<platform::LocalDateTime> clock_;
  double closedShift_ = 0;
  bool deviceShifted_ = false;
  std::map<std::pair<platform::AdKind, platform::AdTier>, bool> fill_;
  std::map<std::pair<platform::AdKind, platform::AdTier>, int> earlierLoads_;
  bool mixerTried_ = false;
  bool deferAudio_ = false;
  double frozenUnscaled_ = 0;
  double frozenTime_ = 0;
};

}  // namespace app
