/*
 * Sets the frame rate to 60 and, on devices with up to 2048 MB of memory, lowers the screen
 * resolution.
 */
#include "menus/ScreenResolution.h"

#include "engine/Inspector.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "profile/Prefs.h"

namespace velmora {

void ScreenResolution::chooseResolution(int memoryMB, int& width, int& height) {
  if (memoryMB <= 1024) {
    // A screen of 1080 by 1920 becomes 540 by 960 here and 756 by 1344 in the next branch; the
    // cast drops any fraction.
    width = static_cast<int>(width * 0.5);
    height = static_cast<int>(height * 0.5);
  } else if (memoryMB <= 2048) {
    width = static_cast<int>(width * 0.7);
    height = static_cast<int>(height * 0.7);
  }
}

void ScreenResolution::Awake() {
  // A component that fails to claim the run-wide place leaves frame rate and resolution alone.
  if (!instance.claim(this)) return;
  engine::World::current().targetFrameRate = 60;
  int mem = device().memoryMB();
  if (mem > 2048) return;
  int w = engine::Screen::width(), h = engine::Screen::height();
  chooseResolution(mem, w, h);
  engine::Screen::SetResolution(w, h, true);
}

}  // namespace velmora

using velmora::ScreenResolution;
ENGINE_INSPECT(ScreenResolution) {}
