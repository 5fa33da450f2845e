#include "FigurePainter.h"

#include <chrono>

#include "engine/GameObject.h"
#include "engine/render/ObjectCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "match/ModelFigure.h"

namespace velmora::sheets {

FigurePainter::FigurePainter(const ModelRig& rig) : rig_(rig) {
  world_.registerScene("Sheets", [](engine::Scene&) {});
  world_.loadSceneNow("Sheets");
}

SDL_Surface* FigurePainter::paint(const std::map<std::string, std::string>& look, const SDL_FRect& crop, int width,
                                  int height, SDL_Color background, std::string& error) {
  if (width <= 0 || height <= 0 || crop.w <= 0 || crop.h <= 0) {
    error = "empty picture";
    return nullptr;
  }
  // The figure's sprites as the match names its slots: a two-sided layer has a left and a right piece.
  ModelFigure::Spec spec;
  spec.name = "Model" + std::to_string(count_++);
  spec.blink.clear();  // a still picture: the blink row shows the closed eye on purpose
  for (const auto& [layer, id] : look) {
    if (rig_.twoSided.count(layer)) {
      spec.sprites[layer + "Left"] = id;
      spec.sprites[layer + "Right"] = id;
    } else {
      spec.sprites[layer] = id;
    }
  }
  if (auto eye = look.find("closedEye"); eye != look.end()) spec.sprites["closedEye2"] = eye->second;

  // The game draws only inside its letterboxed screen, so the capture has the screen's shape and
  // holds the picture at its top-left: there the model-frame point (crop.x, crop.y) goes, and
  // crop.w model pixels span the picture's width.
  const bool wide = width * 1920 > height * 1080;
  const int cw = wide ? width : (height * 1080 + 1919) / 1920, ch = wide ? (width * 1920 + 1079) / 1080 : height;
  const engine::ScreenMapping m = engine::RenderSystem::letterbox(cw, ch);
  const float pixelsPerModel = static_cast<float>(width) / crop.w;
  spec.height = rig_.frame.y * pixelsPerModel / m.scale;

  engine::GameObject* root = engine::GameObject::Create("Sheet");
  root->transform().stretch();
  root->AddComponent<engine::Canvas>();
  // The cell's own colour under the model.
  engine::GameObject* back = engine::GameObject::Create("Background", root);
  back->transform().setRect({0, 0}, {-1e5f, -1e5f}, {3e5f, 3e5f}, {0, 0});
  auto* fill = back->AddComponent<engine::Image>();
  fill->color = engine::Color::rgba(background.r, background.g, background.b, background.a);
  fill->raycastTarget = false;

  ModelFigure f = ModelFigure::build(root, spec, rig_);
  f.root->transform().setRect({0, 0}, {(-crop.x * pixelsPerModel - m.offsetX) / m.scale,
                                       (-crop.y * pixelsPerModel - m.offsetY) / m.scale},
                              rig_.frame, {0, 0});
  if (look.count("closedEye"))
    for (const char* eye : {"closedEye", "closedEye2"})
      if (engine::SpriteRenderer* r = f.renderer(eye)) r->color.a = 1;

  engine::ObjectCapture capture;
  SDL_Surface* out = nullptr;
  if (capture.begin(root, cw, ch, error)) {
    // Pictures rasterize on the main thread here; the deadline only guards a stuck cache.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!capture.ready() && std::chrono::steady_clock::now() < until) SDL_Delay(1);
    if (SDL_Surface* whole = capture.finish(error)) {
      out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      if (out) {
        SDL_Rect part{0, 0, width, height};
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(whole, &part, out, nullptr);
      } else {
        error = std::string("cannot make the picture's surface: ") + SDL_GetError();
      }
      SDL_FreeSurface(whole);
    }
  }
  world_.Destroy(root);
  world_.step(1.0 / 60);
  return out;
}

}  // namespace velmora::sheets
