#pragma once
// Draw commands for the render tests, written as a graphic would record them.
#include <SDL.h>

#include "engine/render/DrawList.h"

namespace engine::test_commands {

inline DrawCommand fill(float x, float y, float w, float h, Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool blend = true) {
  DrawCommand c;
  c.kind = DrawCommand::kFill;
  c.blend = blend ? 1 : 0;
  c.r = r;
  c.g = g;
  c.b = b;
  c.a = a;
  c.dst[0] = x;
  c.dst[1] = y;
  c.dst[2] = w;
  c.dst[3] = h;
  return c;
}

inline DrawCommand clear(Uint8 r, Uint8 g, Uint8 b) {
  DrawCommand c;
  c.kind = DrawCommand::kClear;
  c.r = r;
  c.g = g;
  c.b = b;
  return c;
}

inline DrawCommand clip(int x, int y, int w, int h) {
  DrawCommand c;
  c.kind = DrawCommand::kClip;
  c.hasRect = 1;
  c.rect[0] = x;
  c.rect[1] = y;
  c.rect[2] = w;
  c.rect[3] = h;
  return c;
}

inline DrawCommand noClip() {
  DrawCommand c;
  c.kind = DrawCommand::kClip;
  return c;
}

inline DrawCommand copy(SDL_Texture* t, float x, float y, float w, float h, Uint8 alpha, float angle = 0) {
  DrawCommand c;
  c.kind = DrawCommand::kCopy;
  c.texture = t;
  c.a = alpha;
  c.dst[0] = x;
  c.dst[1] = y;
  c.dst[2] = w;
  c.dst[3] = h;
  c.angle = angle;
  return c;
}

inline DrawCommand quad(float x, float y, float size, Uint8 alpha) {
  DrawCommand c;
  c.kind = DrawCommand::kFillQuad;
  c.r = 240;
  c.g = 200;
  c.b = 255;
  c.a = alpha;
  const float q[8] = {x, y - size, x + size, y, x, y + size, x - size, y};
  for (int i = 0; i < 8; ++i) c.quad[i] = q[i];
  return c;
}

}  // namespace engine::test_commands
