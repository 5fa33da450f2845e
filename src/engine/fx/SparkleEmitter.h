#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

/// A burst of sparkles over its object's rectangle: whenever the object becomes active it starts
/// over, giving birth to `count` sparkles spread over `duration` seconds of game time. Each has a
/// random place in the rectangle, scale, rotation, spin and lifetime, and fades in and out.
/// Its randomness is its own stream seeded from the object's name, so it never shifts the
/// game's seeded draws and a burst looks the same every time.
class SparkleEmitter : public Behaviour<SparkleEmitter, Graphic> {
 public:
  SparkleEmitter() { raycastTarget = false; }

  /// One sparkle; its place is a fraction of the rectangle so it follows layout changes.
  struct Sparkle {
    float born = 0;      ///< seconds after the start
    float lifetime = 1;  ///< seconds
    float u = 0.5f, v = 0.5f;
    float scale = 1;
    float rotation = 0;  ///< degrees at birth
    float spin = 0;      ///< degrees per second
  };

  int count = 12;
  float duration = 0.6f;
  float lifetimeMin = 0.5f, lifetimeMax = 0.9f;
  float scaleMin = 0.4f, scaleMax = 1.0f;
  float spinMin = -120.0f, spinMax = 120.0f;
  /// Edge of a sparkle at scale 1, in reference pixels.
  float size = 64.0f;
  /// Fractions of each lifetime spent fading in and fading out.
  float fadeIn = 0.25f, fadeOut = 0.4f;
  /// Sprite id of a sparkle.
  std::string sprite = "fx/sparkle";
  /// Keeps giving birth at the same rate instead of stopping after one burst.
  bool loop = false;

  /// Starts the burst over (activation does this).
  void restart();
  /// Seconds of game time since the start.
  float elapsed() const { return elapsed_; }
  /// True until the last sparkle has faded (always when looping).
  bool isPlaying() const;
  /// Sparkles born so far in this burst.
  int emittedCount() const;
  /// Sparkles alive now (born and not yet faded out).
  int liveCount() const;
  /// Every sparkle of the burst, born or not yet.
  const std::vector<Sparkle>& sparkles() const { return sparkles_; }
  /// Opacity of a sparkle now (0 before its birth and after its death).
  float alphaOf(const Sparkle& s) const;

  void OnEnable() override;
  void Update() override;
  void draw(RenderContext& ctx) override;

 private:
  float draw01();
  float drawRange(float lo, float hi) { return lo + (hi - lo) * draw01(); }
  void spawn(Sparkle& s, float born);

  std::vector<Sparkle> sparkles_;
  float elapsed_ = 0;
  uint64_t rng_ = 0;
  int cycles_ = 0;
};

}  // namespace engine
