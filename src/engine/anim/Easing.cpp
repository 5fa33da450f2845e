/*
 * Turns linear progress into eased progress with one closed formula per curve, and translates
 * between curves and their authored names through one table searched in both directions.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Named {
  Ease ease;
  std::string_view name;
};
// A new curve needs a row here, a case in applyEase and its name in the separate easeNames text.
constexpr Named kNames[] = {
    {Ease::Linear, "linear"},   {Ease::InQuad, "inQuad"},       {Ease::OutQuad, "outQuad"},
    {Ease::InOutQuad, "inOutQuad"}, {Ease::InCubic, "inCubic"}, {Ease::OutCubic, "outCubic"},
    {Ease::InOutCubic, "inOutCubic"}, {Ease::OutBack, "outBack"}, {Ease::OutElastic, "outElastic"},
    {Ease::Step, "step"},
};

constexpr float kPi = 3.14159265358979f;

}  // namespace

float applyEase(Ease ease, float u) {
  // Input is clamped, but OutBack and OutElastic results can still exceed 1.
  u = std::clamp(u, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return u;
    case Ease::InQuad: return u * u;
    case Ease::OutQuad: return 1 - (1 - u) * (1 - u);
    // Both halves meet at 0.5: 2 * 0.25 on one side, 1 - 1 / 2 on the other.
    case Ease::InOutQuad: return u < 0.5f ? 2 * u * u : 1 - std::pow(-2 * u + 2, 2.0f) / 2;
    case Ease::InCubic: return u * u * u;
    case Ease::OutCubic: return 1 - std::pow(1 - u, 3.0f);
    case Ease::InOutCubic: return u < 0.5f ? 4 * u * u * u : 1 - std::pow(-2 * u + 2, 3.0f) / 2;
    case Ease::OutBack: {
      // Overshoots by about 10% before settling, the classic "pop in".
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      // At u = 0.5 this gives 1 - 0.338 + 0.425, about 1.088.
      return 1 + c3 * std::pow(u - 1, 3.0f) + c1 * std::pow(u - 1, 2.0f);
    }
    case Ease::OutElastic: {
      // Pins the ends exactly; at u = 1 the formula would give about 1.0005.
      if (u == 0 || u == 1) return u;
      constexpr float c4 = 2 * kPi / 3;
      return std::pow(2.0f, -10 * u) * std::sin((u * 10 - 0.75f) * c4) + 1;
    }
    case Ease::Step: return u < 1 ? 0.0f : 1.0f;
  }
  return u;
}

std::optional<Ease> easeNamed(std::string_view name) {
  // The match is exact and case-sensitive.
  for (auto& n : kNames)
    if (n.name == name) return n.ease;
  return std::nullopt;
}

std::string_view easeName(Ease ease) {
  for (auto& n : kNames)
    if (n.ease == ease) return n.name;
  return "linear";
}

std::string_view easeNames() {
  return "linear, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic, outBack, outElastic, step";
}

}  // namespace engine
