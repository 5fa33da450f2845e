#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AnimationController.h"

namespace engine {

/// Plays the states of an animation controller on the objects below its own, with game time.
/// Each layer plays one state; layers are applied in order, so a higher layer wins where two
/// drive the same property. A disabled animator holds its pose.
class Animator : public Behaviour<Animator> {
 public:
  Animator() = default;
  /// A copy binds its tracks afresh in its own tree.
  Animator(const Animator& other);

  /// The controller file, relative to the animations folder ("ui/Panel" reads ui/Panel.json).
  std::string controller;

  /// Plays a state on a layer from normalizedTime (0: from the start; 1: at its end, whose pose
  /// is applied at once). An unknown state is reported once and plays nothing.
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  /// Plays a state on layer 0 from the start (the one-argument form of the inspector's Play).
  void playState(const std::string& state) { Play(state); }
  /// Plays a state on a layer from its start.
  void playOnLayer(const std::string& state, int layer) { Play(state, layer); }

  /// The state last played on a layer ("" when none).
  std::string currentState(int layer = 0) const;
  /// Progress through the layer's state: 0..1 (a looping state wraps back to 0).
  float normalizedTime(int layer = 0) const;
  /// True while the layer's state still runs (a looping state always; another until its end).
  bool isPlaying(int layer = 0) const;
  /// Whether the controller has a state of that name.
  bool hasState(const std::string& state);
  /// The loaded controller (null when none is set or it failed to load).
  std::shared_ptr<const AnimationController> loadedController();

  void OnEnable() override;
  void Update() override;

 private:
  struct Layer {
    std::shared_ptr<const AnimationController> owner;
    const AnimationState* state = nullptr;
    double time = 0;
    bool playing = false;
    uint64_t serial = 0;
    std::vector<Weak<GameObject>> targets;
  };
  static constexpr int kMaxLayers = 8;

  bool ensureController();
  void bind(Layer& layer);
  void apply(size_t layerIndex);
  void warnOnce(const std::string& key, const std::string& message);

  std::shared_ptr<const AnimationController> controller_;
  std::string loadedPath_;
  bool loadAttempted_ = false;
  std::vector<Layer> layers_;
  uint64_t nextSerial_ = 1;
  bool toldWhatToPlay_ = false;
  std::vector<std::string> warned_;
};

}  // namespace engine
