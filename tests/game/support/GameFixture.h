#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingAnalytics.h"
#include "platform/ScriptedAdNetwork.h"
#include "platform/Services.h"
#include "platform/SystemDevice.h"

/// A world with in-memory settings, an overridable device clock, the scripted ad network and a
/// recording analytics sink installed as the run's services.
class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    engine::AudioDevice::setCurrent(nullptr);  // a fresh silent mixer with an empty history
    device.overrideOnline(true);
    device.overrideMemoryMB(4096);
    device.overrideClock(*platform::LocalDateTime::parse("2026-12-23 10:00:00"));
    device.setTimeSource([this] { return world.unscaledTime(); });
    ads.setTimeSource([this] { return world.time(); });
    auto& s = platform::services();
    saved = s;
    s.settings = &settings;
    s.device = &device;
    s.ads = &ads;
    s.analytics = &analytics;
  }
  ~GameFixture() override { platform::services() = saved; }

  /// Builds a scene from a function and loads it at once.
  void load(const std::string& name, std::function<void()> build) {
    world.registerScene(name, [build](engine::Scene&) { build(); });
    world.loadSceneNow(name);
  }
  /// Runs n frames of 1/60 s, pumping the scripted network like the app does.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.step(1.0 / 60);
      ads.pump();
      engine::AudioDevice::current().advance(1.0 / 60);
    }
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  engine::World world;
  platform::MemorySettingsStore settings;
  platform::SystemDevice device;
  platform::ScriptedAdNetwork ads;
  platform::RecordingAnalytics analytics{nullptr};
  platform::Services saved;
};
