#pragma once
#include <string>
#include <vector>

namespace engine {

class World;

/// One text a player cannot read as drawn: it does not fit its box or the screen, or it stands
/// out too little from what is drawn under it.
struct ScreenFinding {
  /// The text's object path from its scene root.
  std::string path;
  /// The text itself, cut short for messages.
  std::string text;
  /// What is wrong, with the figure ("412 x 60 px in a 380 x 60 px box", "contrast 1.3:1, needs 4.5:1").
  std::string problem;
};

/// What the check asks of a text.
struct ScreenCheckRules {
  /// Least contrast ratio against the pixels under the glyphs.
  double minContrast = 4.5;
  /// For text this big or bigger at the reference screen, the least contrast is largeContrast.
  float largeTextSize = 36;
  double largeContrast = 3.0;
  /// Pixels a text may pass its box by before it counts as not fitting (rounding).
  float slackPixels = 1.5f;
};

/// Draws the world's current frame twice on a software target of the given pixel size, once
/// with its texts and once without, and checks every drawn text: its measured size inside its
/// rectangle and the screen, and its colour's contrast (WCAG relative luminance) against the
/// pixels drawn under its glyphs. A text wholly covered by what is drawn over it is not checked;
/// one in a scroll list, or carried by an animation still under way, may run past the screen's
/// edge (it is scrolled partly out of view, or on its way in or out).
std::vector<ScreenFinding> checkScreen(World& world, int pixelWidth, int pixelHeight,
                                       const ScreenCheckRules& rules = {});

/// WCAG contrast ratio between two sRGB colours given as 0..1 channels.
double contrastRatio(float r1, float g1, float b1, float r2, float g2, float b2);

}  // namespace engine
