#pragma once
#include <string>

#include <SDL.h>

namespace engine {

/// Reads a whole file as bytes; false when it cannot be opened.
bool readFile(const std::string& path, std::string& out);

/// The smallest rectangle holding every pixel of a surface that is not fully transparent (empty
/// when none; the whole surface when it has no alpha to read).
SDL_Rect visibleBounds(SDL_Surface* s);

}  // namespace engine
