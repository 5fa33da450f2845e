#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// How a keyframe segment moves from the previous key's value to its own.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, OutElastic, Step };

/// The eased progress for linear progress u in [0, 1] (0 maps to 0 and 1 to 1 for every curve).
float applyEase(Ease ease, float u);
/// The curve of an authored name ("linear", "outCubic", ...), or nothing for an unknown name.
std::optional<Ease> easeNamed(std::string_view name);
/// The authored name of a curve.
std::string_view easeName(Ease ease);
/// Every authored name, comma-separated, for messages.
std::string_view easeNames();

}  // namespace engine
