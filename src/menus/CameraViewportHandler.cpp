/*
 * Recomputes the camera's orthographic size on each update from the current screen shape, so the
 * visible width stays fixed.
 */
#include "menus/CameraViewportHandler.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Screen.h"

namespace velmora {

void CameraViewportHandler::Start() { _camera = gameObject()->GetComponent<engine::Camera>(); }

void CameraViewportHandler::Update() {
  auto* cam = dynamic_cast<engine::Camera*>(_camera.get());
  if (!cam || engine::Screen::width() <= 0) return;
  // Orthographic size is half the visible height: with sceneWidth 10 on a 1080 x 1920 screen it is
  // 10 / 1080 * 0.5 * 1920, about 8.89.
  cam->orthographicSize = sceneWidth / static_cast<float>(engine::Screen::width()) * 0.5f *
                          static_cast<float>(engine::Screen::height());
}

}  // namespace velmora

using velmora::CameraViewportHandler;
ENGINE_INSPECT(CameraViewportHandler) { cls.field("sceneWidth", &CameraViewportHandler::sceneWidth); }
