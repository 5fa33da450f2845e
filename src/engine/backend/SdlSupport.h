#pragma once
#include <SDL.h>

#include <string>

namespace engine::backend_detail {

/// Starts SDL_ttf and SDL_image for a backend (balanced by quitLibraries).
bool initLibraries(std::string& error);
/// Stops what initLibraries started; closes the game's fonts when SDL_ttf really shuts down.
void quitLibraries();
/// Writes a surface as PNG; false with a message naming the path on failure.
bool savePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace engine::backend_detail
