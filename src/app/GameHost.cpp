#include "app/GameHost.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "ads/AdUnits.h"
#include "hosting/Build.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Overlays.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Backend.h"
#include "engine/ui/Input.h"
#include "platform/HouseAdNetwork.h"
#include "platform/JsonlAnalytics.h"
#include "platform/RecordingAnalytics.h"
#include "platform/Services.h"
#include "platform/SqliteSettingsStore.h"
#include "platform/StoreNoticeOverlay.h"
#include "platform/SystemDevice.h"

namespace app {
namespace {

using platform::AdKind;
using platform::AdTier;

/// Commits the settings and the analytics batch when the game goes to the background.
class BackgroundFlush : public engine::Behaviour<BackgroundFlush> {
 public:
  void OnApplicationPause(bool paused) override {
    if (!paused) return;
    auto& s = platform::services();
    if (s.settings) s.settings->Flush();
    if (s.analytics) s.analytics->flush();
  }
};

}  // namespace

GameHost::GameHost(HostConfig config, engine::Backend& backend) : config_(std::move(config)), backend_(backend) {
  clock_ = config_.clock;
  if (config_.scripted) recorder_ = std::make_unique<platform::RecordingAnalytics>(&forward_);
  engine::Random::seed(config_.seed);
}

GameHost::~GameHost() {
  quit();
  if (storeNotice_) engine::removeOverlay(storeNotice_.get());
  platform::services() = platform::Services{};
}

platform::SettingsStore& GameHost::settings() {
  if (!store_) openStore();
  return *store_;
}

void GameHost::openStore() {
  store_.reset();  // closing flushes what the previous session or the script left pending
  store_ = std::make_unique<platform::SqliteSettingsStore>(config_.dataDir);
  platform::services().settings = store_.get();
  if (!store_->canSave() && !storeNotice_) {
    storeNotice_ = std::make_unique<platform::StoreNoticeOverlay>(config_.assetDir, "Progress can't be saved",
                                                                  store_->notice());
    engine::addOverlay(storeNotice_.get());
  }
}

void GameHost::makeDevice() {
  device_ = std::make_unique<platform::SystemDevice>();
  if (config_.memoryMB) device_->overrideMemoryMB(*config_.memoryMB);
  applyTextureBudget();
  if (config_.online) device_->overrideOnline(*config_.online);
  // Headless and scripted runs never hand addresses to a browser; they only record them.
  device_->setURLOpeningEnabled(!backend_.headless() && !config_.scripted);
  device_->setTimeSource([this] { return unscaledNow(); });
  if (clock_) device_->overrideClock(*clock_);
  if (closedShift_ != 0) {
    device_->shiftClock(closedShift_);
    deviceShifted_ = true;
  }
  closedShift_ = 0;
}

void GameHost::makeAds() {
  auto& s = platform::services();
  if (!config_.scripted) {
    house_ = std::make_unique<platform::HouseAdNetwork>(config_.assetDir, "Velmora");
    s.ads = house_.get();
    return;
  }
  scripted_ = std::make_unique<platform::ScriptedAdNetwork>();
  // Loads answer after game time, as the game's own timers see it.
  scripted_->setTimeSource([this] { return world_ ? world_->time() : frozenTime_; });
  if (auto ids = velmora::loadGameAdIds()) velmora::registerUnitTiers(*scripted_, *ids);
  for (auto& [key, fill] : fill_) scripted_->setFill(key.first, key.second, fill);
  s.ads = scripted_.get();
}

void GameHost::makeAnalytics() {
  platform::SystemDevice* d = device_.get();
  jsonl_ = std::make_unique<platform::JsonlAnalytics>(config_.dataDir, [d] { return d->now(); });
  if (recorder_) {
    // The recorder outlives the sessions; each session's events go on to its own events file.
    forward_.target = jsonl_.get();
    platform::services().analytics = recorder_.get();
  } else {
    platform::services().analytics = jsonl_.get();
  }
}

void GameHost::openAudio() {
  if (!config_.realAudio || mixerTried_) return;
  mixerTried_ = true;
  std::string err;
  // openDeviceAudio logs the reason itself when there is no sound device.
  engine::openDeviceAudio(err);
}

void GameHost::boot() {
  quit();
  world_ = std::make_unique<engine::World>();
  openStore();
  makeDevice();
  makeAnalytics();
  makeAds();
  platform::services().device = device_.get();

  if (!deferAudio_) openAudio();
  engine::Random::seed(config_.seed);

  engine::World* w = world_.get();
  w->inputPhase = [w] {
    engine::Input::get().process();
    // Scripted advert events are handed over after LateUpdate, where events of other threads go.
    w->post([] {
      if (auto* ads = platform::services().ads) ads->pump();
    });
  };
  w->addEndOfFrameHook([] {
    auto& s = platform::services();
    if (s.settings) s.settings->Flush();
    if (s.analytics) s.analytics->flush();
  });

  auto* keeper = engine::GameObject::Create("Application");
  keeper->AddComponent<BackgroundFlush>();
  w->DontDestroyOnLoad(keeper);

  firstScene_ = setUpBuild(*w, config_.build);
  w->loadSceneNow(firstScene_);
  frame(1.0 / 60);
}

double GameHost::unscaledNow() const { return world_ ? world_->unscaledTime() : frozenUnscaled_; }

void GameHost::frame(double dt) {
  if (!world_) return;
  world_->step(dt);
  for (auto* o : engine::overlays()) o->update(world_->unscaledDeltaTime());
  engine::AudioDevice::current().advance(world_->unscaledDeltaTime());
  if (device_ && device_->quitRequested()) quit();
}

void GameHost::quit() {
  if (!world_) return;
  world_->sendApplicationQuit();
  auto& s = platform::services();
  if (store_) store_->Flush();
  if (s.analytics) s.analytics->flush();
  // A set or shifted clock resumes where it stood at the next boot.
  if (device_ && (clock_ || deviceShifted_)) clock_ = device_->now();
  // Components release what they hold in OnDestroy, so the services stay in place until the
  // scenes are gone; the clocks read the frozen times from then on.
  frozenUnscaled_ = world_->unscaledTime();
  frozenTime_ = world_->time();
  world_.reset();
  if (scripted_) {
    for (AdKind k : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen})
      for (AdTier t : {AdTier::High, AdTier::Medium, AdTier::Low}) earlierLoads_[{k, t}] += scripted_->loads(k, t);
  }
  if (house_) house_->overlay().releaseGraphics();
  if (storeNotice_) storeNotice_->releaseGraphics();
  s.ads = nullptr;
  s.analytics = nullptr;
  s.device = nullptr;
  scripted_.reset();
  house_.reset();
  forward_.target = nullptr;
  jsonl_.reset();
  device_.reset();
}

void GameHost::setMemoryMB(int megabytes) {
  config_.memoryMB = megabytes;
  if (device_) {
    device_->overrideMemoryMB(megabytes);
    applyTextureBudget();
  }
}

void GameHost::applyTextureBudget() {
  // What the textures may hold follows the device's memory, as the game's art choices do
  // (VELMORA_TEXTURE_TRIM=0 keeps the fixed budget, to compare the two in one build).
  if (const char* trim = std::getenv("VELMORA_TEXTURE_TRIM"); trim && std::string(trim) == "0") return;
  auto [sprites, texts] = engine::AssetCache::budgetForMemory(device_->memoryMB());
  engine::AssetCache::get().setBudget(sprites, texts);
}

void GameHost::setOnline(bool online) {
  config_.online = online;
  if (device_) device_->overrideOnline(online);
}

void GameHost::setClock(const platform::LocalDateTime& t) {
  clock_ = t;
  closedShift_ = 0;
  if (device_) device_->overrideClock(t);
}

void GameHost::setSeed(uint64_t seed) {
  config_.seed = seed;
  engine::Random::seed(seed);
}

void GameHost::passClosedTime(double seconds) {
  if (clock_) clock_ = clock_->plusSeconds(std::llround(seconds));
  else closedShift_ += seconds;
}

void GameHost::setFill(AdKind kind, AdTier tier, bool fill) {
  fill_[{kind, tier}] = fill;
  if (scripted_) scripted_->setFill(kind, tier, fill);
}

int GameHost::loads(AdKind kind, AdTier tier) const {
  auto it = earlierLoads_.find({kind, tier});
  int total = it == earlierLoads_.end() ? 0 : it->second;
  return total + (scripted_ ? scripted_->loads(kind, tier) : 0);
}

}  // namespace app
