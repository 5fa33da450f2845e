#include "engine/backend/SubBufferPresenter.h"

#include <dlfcn.h>

#include <cstring>

namespace engine {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;
constexpr int kGlxScreen = 0x800C;

// Rasterizers that draw on the CPU. A GPU copies a whole frame for next to nothing and keeps
// its vsync with swaps, so it presents as usual.
bool softwareRasterizer(const char* name) {
  if (!name) return false;
  for (const char* s : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, s)) return true;
  return false;
}

bool hasWord(const char* list, const char* word) {
  if (!list) return false;
  const size_t n = std::strlen(word);
  for (const char* p = std::strstr(list, word); p; p = std::strstr(p + n, word))
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

}  // namespace

bool SubBufferPresenter::init(SDL_Renderer* renderer, std::string& why) {
  copy_ = nullptr;
  if (const char* env = SDL_getenv("VELMORA_PARTIAL_PRESENT"); env && SDL_strcmp(env, "0") == 0) {
    why = "switched off (VELMORA_PARTIAL_PRESENT=0)";
    return false;
  }
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strcmp(info.name, "opengl") != 0) {
    why = "not an OpenGL renderer";
    return false;
  }
  // SDL's OpenGL renderer leaves its context current once it is made.
  if (!SDL_GL_GetCurrentContext()) {
    why = "no current OpenGL context";
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!softwareRasterizer(name)) {
    why = std::string("the OpenGL driver draws on a GPU (") + (name ? name : "unknown") + ")";
    return false;
  }
  // Through GLX, where the window is the drawable (not EGL, not Wayland, not off screen). The
  // GLX calls come from the GLX library SDL loaded, never from SDL's lookup: under EGL that
  // hands out do-nothing stubs for any name.
  const char* video = SDL_GetCurrentVideoDriver();
  void* gl = video && SDL_strcmp(video, "x11") == 0 ? dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD) : nullptr;
  if (!gl) {
    why = "not an X11 window drawn through GLX";
    return false;
  }
  using GetProcAddress = void* (*)(const unsigned char*);
  using CurrentContext = void* (*)();
  using QueryContext = int (*)(void*, void*, int, int*);
  using QueryExtensions = const char* (*)(void*, int);
  auto lookUp = reinterpret_cast<GetProcAddress>(dlsym(gl, "glXGetProcAddressARB"));
  auto display = reinterpret_cast<CurrentDisplay>(dlsym(gl, "glXGetCurrentDisplay"));
  auto drawable = reinterpret_cast<CurrentDrawable>(dlsym(gl, "glXGetCurrentDrawable"));
  auto context = reinterpret_cast<CurrentContext>(dlsym(gl, "glXGetCurrentContext"));
  auto queryContext = reinterpret_cast<QueryContext>(dlsym(gl, "glXQueryContext"));
  auto extensions = reinterpret_cast<QueryExtensions>(dlsym(gl, "glXQueryExtensionsString"));
  // The library stays loaded by SDL; this only drops our extra reference.
  dlclose(gl);
  if (!lookUp || !display || !drawable || !context || !queryContext || !extensions || !context() || !display() ||
      !drawable()) {
    why = "the OpenGL context is not a GLX one";
    return false;
  }
  int screen = 0;
  queryContext(display(), context(), kGlxScreen, &screen);
  if (!hasWord(extensions(display(), screen), "GLX_MESA_copy_sub_buffer")) {
    why = "GLX_MESA_copy_sub_buffer is missing";
    return false;
  }
  auto copy = reinterpret_cast<CopySubBuffer>(lookUp(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  if (!copy) {
    why = "glXCopySubBufferMESA is missing";
    return false;
  }
  finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  display_ = display;
  drawable_ = drawable;
  copy_ = copy;
  return true;
}

void SubBufferPresenter::finishDrawing(SDL_Renderer* renderer) const {
  if (!copy_) return;
  SDL_RenderFlush(renderer);
  if (finish_) finish_();
}

void SubBufferPresenter::present(SDL_Renderer* renderer, const std::vector<SDL_Rect>& rects, int height) const {
  if (!copy_) return;
  // Whatever is still queued reaches the driver first; a copy flushes it, as a swap would.
  SDL_RenderFlush(renderer);
  void* display = display_();
  const unsigned long drawable = drawable_();
  if (!display || !drawable) return;
  // GLX counts rows from the bottom.
  for (const SDL_Rect& r : rects)
    if (r.w > 0 && r.h > 0) copy_(display, drawable, r.x, height - r.y - r.h, r.w, r.h);
}

}  // namespace engine
