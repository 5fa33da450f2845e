#pragma once
#include "engine/Component.h"
#include "engine/Instance.h"

namespace velmora {

/// A countdown that survives restarts of the application: it stores what is left, and when,
/// on quitting, and counts the time the application was closed against it on the next start.
class timerrrr : public engine::Behaviour<timerrrr> {
 public:
  static inline engine::ClassInstance<timerrrr> instance;

  /// Seconds left.
  float remaining() const { return countDown; }
  /// Whether the countdown has run out.
  bool isOver() const { return timeOver; }

  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  float countDown = 20.0f;
  bool timeOver = false;
};

}  // namespace velmora
