#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

namespace uitest {

/// A world with one scene built by the test, input wired into its frames, and the log captured.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::get().reset();
    engine::connectInput(world);
    engine::setLogSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
  }
  void TearDown() override {
    engine::setLogSink({});
    engine::Input::get().reset();
  }

  /// Builds the scene with fn, loads it and runs one frame so every Start has run.
  void load(std::function<void()> fn) {
    world.registerScene("UiTest", [fn](engine::Scene&) { fn(); });
    ASSERT_TRUE(world.loadSceneNow("UiTest"));
    frame();
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) world.step(1.0 / 60);
  }
  void down(engine::Vec2 p) { engine::Input::get().queuePointer(engine::PointerPhase::Down, p); }
  void move(engine::Vec2 p) { engine::Input::get().queuePointer(engine::PointerPhase::Move, p); }
  void up(engine::Vec2 p) { engine::Input::get().queuePointer(engine::PointerPhase::Up, p); }
  /// A press and release at one point within one frame.
  void tap(engine::Vec2 p) {
    down(p);
    up(p);
    frame();
  }
  /// Lines of the captured log containing text.
  size_t logged(const std::string& text) const {
    size_t n = 0;
    for (auto& l : log)
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }

  engine::World world;
  std::vector<std::string> log;
};

/// A root canvas covering the screen.
inline engine::GameObject* makeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  auto* go = engine::GameObject::Create(name);
  go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  return go;
}

/// A fixed-size object centred at a point of the screen (parent: a screen-filling object).
inline engine::GameObject* makeRect(engine::GameObject* parent, const std::string& name, engine::Rect r) {
  auto* go = engine::GameObject::Create(name, parent);
  go->transform().setRect({0, 0}, {r.x + r.w / 2, r.y + r.h / 2}, {r.w, r.h});
  return go;
}

/// An image with a button on it; clicks count into *clicks.
inline engine::Button* makeButton(engine::GameObject* parent, const std::string& name, engine::Rect r, int* clicks) {
  auto* go = makeRect(parent, name, r);
  go->AddComponent<engine::Image>();
  auto* b = go->AddComponent<engine::Button>();
  if (clicks) b->onClick.add("Test.count", {}, std::function<void()>([clicks] { ++*clicks; }));
  return b;
}

/// A panel that fills its parent and catches every press (a plain raycast-target image).
inline engine::GameObject* makeBlocker(engine::GameObject* parent, const std::string& name) {
  auto* go = engine::GameObject::Create(name, parent);
  go->transform().stretch();
  go->AddComponent<engine::Image>()->color = engine::Color::rgba(0, 0, 0, 128);
  return go;
}

}  // namespace uitest
