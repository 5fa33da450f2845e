#pragma once
#include <string>
#include <vector>

namespace velmora::content {

/// Checks SVG text against the subset the engine rasterizes: well-formed tags, no filter, mask,
/// clipPath, pattern, text, use or style elements, every url(#id) naming a gradient of the
/// file, gradient coordinates in percentages. Faults go to `faults` as "<source>: line N: ...".
void checkSvgSubset(const std::string& text, const std::string& source, std::vector<std::string>& faults);

/// Rasterizes SVG text with SDL_image (scaled to a small width); a fault when no surface of non-zero size
/// comes back, or when the picture drawn is fully transparent.
void checkSvgRasterizes(const std::string& text, const std::string& source, std::vector<std::string>& faults);

}  // namespace velmora::content
