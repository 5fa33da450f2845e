#include "engine/fx/SparkleEmitter.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {

uint64_t fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

float SparkleEmitter::draw01() {
  // splitmix64: tiny, fast and well mixed, which is all a sparkle needs.
  uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void SparkleEmitter::spawn(Sparkle& s, float born) {
  s.born = born;
  float lo = std::max(0.01f, std::min(lifetimeMin, lifetimeMax));
  s.lifetime = drawRange(lo, std::max(lo, lifetimeMax));
  s.u = draw01();
  s.v = draw01();
  s.scale = drawRange(scaleMin, scaleMax);
  s.rotation = drawRange(0.0f, 360.0f);
  s.spin = drawRange(spinMin, spinMax);
}

void SparkleEmitter::restart() {
  rng_ = fnv1a(gameObject() ? gameObject()->name : std::string());
  elapsed_ = 0;
  const int n = std::max(0, count);
  sparkles_.resize(static_cast<size_t>(n));
  // Births are staggered evenly over the duration with a little jitter, so a burst neither
  // clumps nor looks mechanical.
  const float spacing = n > 0 ? std::max(0.0f, duration) / static_cast<float>(n) : 0;
  for (int i = 0; i < n; ++i) spawn(sparkles_[static_cast<size_t>(i)], spacing * (static_cast<float>(i) + draw01()));
}

void SparkleEmitter::OnEnable() { restart(); }

void SparkleEmitter::Update() {
  elapsed_ += static_cast<float>(World::current().deltaTime());
  if (!loop) return;
  // A slot is reborn one period after its previous birth (or when that sparkle has died, if it
  // lives longer than the period), keeping the birth rate steady.
  const float period = std::max(0.01f, duration);
  for (auto& s : sparkles_) {
    float next = s.born + std::max(period, s.lifetime);
    if (elapsed_ >= next) spawn(s, next);
  }
}

bool SparkleEmitter::isPlaying() const {
  if (loop && !sparkles_.empty()) return true;
  return std::any_of(sparkles_.begin(), sparkles_.end(), [&](const Sparkle& s) { return elapsed_ < s.born + s.lifetime; });
}

int SparkleEmitter::emittedCount() const {
  return static_cast<int>(std::count_if(sparkles_.begin(), sparkles_.end(), [&](const Sparkle& s) { return s.born <= elapsed_; }));
}

int SparkleEmitter::liveCount() const {
  return static_cast<int>(std::count_if(sparkles_.begin(), sparkles_.end(), [&](const Sparkle& s) { return s.born <= elapsed_ && elapsed_ < s.born + s.lifetime; }));
}

float SparkleEmitter::alphaOf(const Sparkle& s) const {
  float age = elapsed_ - s.born;
  if (age < 0 || age >= s.lifetime) return 0;
  float in = std::clamp(fadeIn, 0.0f, 1.0f) * s.lifetime;
  float out = std::clamp(fadeOut, 0.0f, 1.0f) * s.lifetime;
  float a = 1;
  if (in > 0 && age < in) a = std::min(a, age / in);
  if (out > 0 && age > s.lifetime - out) a = std::min(a, (s.lifetime - age) / out);
  return std::clamp(a, 0.0f, 1.0f);
}

void SparkleEmitter::draw(RenderContext& ctx) {
  const Affine base = ctx.matrix;
  const Rect r = ctx.rect;
  const Color tint = drawColor();
  const float half = size * 0.5f;
  for (const Sparkle& s : sparkles_) {
    float a = alphaOf(s);
    if (a <= 0) continue;
    const float age = elapsed_ - s.born;
    const Vec2 at{r.x + s.u * r.w, r.y + s.v * r.h};
    // A sparkle swells as it brightens and shrinks as it fades, which reads as a twinkle.
    const float scale = s.scale * (0.6f + 0.4f * a);
    ctx.matrix = base * Affine::trs(at, s.rotation + s.spin * age, {scale, scale});
    ctx.drawSprite(sprite, {-half, -half, size, size}, {tint.r, tint.g, tint.b, tint.a * a});
  }
  ctx.matrix = base;
}

ENGINE_INSPECT(SparkleEmitter) {
  cls.field("count", &SparkleEmitter::count)
      .field("duration", &SparkleEmitter::duration)
      .field("size", &SparkleEmitter::size)
      .field("sprite", &SparkleEmitter::sprite)
      .field("loop", &SparkleEmitter::loop)
      .property("isPlaying", [](SparkleEmitter& e) { return e.isPlaying(); })
      .property("liveCount", [](SparkleEmitter& e) { return e.liveCount(); })
      .op("restart", &SparkleEmitter::restart);
}

}  // namespace engine
