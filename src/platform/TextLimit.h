#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// Most characters of a stored name the game shows (the player's, an opponent's).
constexpr std::size_t kNameChars = 16;

/// The first maxChars characters of a stored text, cut on a UTF-8 character boundary, so a
/// value grown long in an old or edited file never reaches the text renderer whole. Reads only
/// as far as the limit. Malformed bytes are left for the display to mend.
std::string boundedText(std::string_view stored, std::size_t maxChars);

}  // namespace platform
