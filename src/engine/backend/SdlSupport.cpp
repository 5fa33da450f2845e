#include "engine/backend/SdlSupport.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/assets/Fonts.h"

namespace engine::backend_detail {

bool initLibraries(std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  // PNG support is all the game needs from the loaders (SVG needs no start-up).
  IMG_Init(IMG_INIT_PNG);
  return true;
}

void quitLibraries() {
  // The last TTF_Quit frees every font, so ours are closed just before it.
  if (TTF_WasInit() == 1) FontLibrary::get().closeAll();
  if (TTF_WasInit() > 0) TTF_Quit();
}

bool savePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  if (!surface) {
    error = "nothing to save for '" + path + "'";
    return false;
  }
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    error = "cannot write screenshot '" + path + "': " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine::backend_detail
