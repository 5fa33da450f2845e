#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/backend/Backend.h"
#include "engine/render/ObjectCapture.h"
#include "engine/render/DrawGather.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/support/WaitFor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const Color kBackground = Color::rgba(20, 30, 60);

/// A headless backend drawing 540 x 960 screenshots of scenes that use sprites from a
/// throwaway asset folder.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("velmora-render-" + std::to_string(::getpid()));
    fs::create_directories(dir / "art" / "t");
    write("t/red", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                   "<rect width='100' height='100' fill='#ff0000'/></svg>");
    write("t/wide", "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='50'>"
                    "<rect width='200' height='50' fill='#00ff00'/></svg>");
    write("t/broken", "<svg this is not <<< svg");
    // A small patch in a big transparent frame, as model layers are drawn.
    write("t/patch", "<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='2000'>"
                     "<rect x='600' y='1500' width='200' height='100' fill='#00ffff'/></svg>");
    for (int i = 0; i < 24; ++i) {
      char fill[8];
      std::snprintf(fill, sizeof fill, "#%02x%02x%02x", 40 + i * 9, 255 - i * 10, (i * 37) % 256);
      write("t/tile" + std::to_string(i), std::string("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                                      "<rect width='10' height='10' fill='") + fill + "'/></svg>");
    }
    AssetCache::setRoot(dir.string());
    setLogSink([this](LogLevel, const std::string& l) { log.push_back(l); });
    std::string err;
    ASSERT_TRUE(backend->init(BackendConfig{}, err)) << err;
  }
  void TearDown() override {
    backend.reset();
    setLogSink({});
    AssetCache::setRoot("");
    fs::remove_all(dir);
  }
  void write(const std::string& id, const std::string& svg) { std::ofstream(dir / "art" / (id + ".svg")) << svg; }

  void load(std::function<void()> fn) {
    world.registerScene("R", [fn](Scene&) {
      GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = kBackground;
      fn();
    });
    ASSERT_TRUE(world.loadSceneNow("R"));
    world.step(1.0 / 60);
  }
  /// Takes a screenshot and reads it back.
  SDL_Surface* shoot() {
    std::string path = (dir / "shot.png").string(), err;
    EXPECT_TRUE(backend->screenshot(world, path, err)) << err;
    SDL_Surface* raw = IMG_Load(path.c_str());
    EXPECT_NE(raw, nullptr) << IMG_GetError();
    if (!raw) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    shots.push_back(s);
    return s;
  }
  static SDL_Color at(SDL_Surface* s, int x, int y) {
    Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  static bool near(SDL_Color c, int r, int g, int b) {
    return std::abs(c.r - r) < 12 && std::abs(c.g - g) < 12 && std::abs(c.b - b) < 12;
  }
  size_t logged(const std::string& text) const {
    size_t n = 0;
    for (auto& l : log)
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }
  ~RenderTest() override {
    for (auto* s : shots) SDL_FreeSurface(s);
  }

  fs::path dir;
  World world;
  std::unique_ptr<Backend> backend = makeHeadlessBackend();
  std::vector<std::string> log;
  std::vector<SDL_Surface*> shots;
};

GameObject* placed(GameObject* parent, const std::string& name, Rect r) {
  auto* go = GameObject::Create(name, parent);
  go->transform().setRect({0, 0}, {r.x + r.w / 2, r.y + r.h / 2}, {r.w, r.h});
  return go;
}

/// A software renderer drawing into a surface of its own; its cached textures go with it.
struct SoftwareTarget {
  SoftwareTarget(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
  ~SoftwareTarget() {
    if (renderer) {
      AssetCache::get().releaseRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

TEST_F(RenderTest, ScreenshotShowsSpritesUnderCanvasesAtTheirDrawnSize) {
  load([] {
    auto* world = GameObject::Create("World");
    world->transform().stretch();
    auto* sr = placed(world, "Square", {0, 0, 540, 540})->AddComponent<SpriteRenderer>();
    sr->sprite = "t/red";
    sr->order = 100;
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // A UI rectangle over part of the sprite: canvases always draw above sprites.
    placed(canvas, "Panel", {270, 270, 540, 540})->AddComponent<Image>()->color = Color::rgba(0, 0, 255);
    auto* label = placed(canvas, "Label", {0, 1400, 1080, 200})->AddComponent<Text>();
    label->text = "Velmora";
    label->fontSize = 120;
  });
  SDL_Surface* s = shoot();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->w, 540);
  ASSERT_EQ(s->h, 960);
  EXPECT_TRUE(near(at(s, 60, 60), 255, 0, 0)) << "sprite";
  EXPECT_TRUE(near(at(s, 200, 200), 0, 0, 255)) << "the image covers the sprite";
  EXPECT_TRUE(near(at(s, 500, 500), 20, 30, 60)) << "camera background";

  size_t text = 0, notBackground = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      SDL_Color c = at(s, x, y);
      if (!near(c, 20, 30, 60)) ++notBackground;
      if (y >= 700 && y < 800 && c.r > 200 && c.g > 200 && c.b > 200) ++text;
    }
  EXPECT_GT(notBackground, size_t(100000)) << "the frame is not blank";
  EXPECT_GT(text, 300u) << "the label is drawn in white";

  // 540 reference pixels at half scale are 270 window pixels, rasterized at 272 (a step of 8).
  EXPECT_EQ(AssetCache::get().cachedSizes("t/red"), (std::vector<std::pair<int, int>>{{272, 272}}));
  auto before = AssetCache::get().stats();
  shoot();
  EXPECT_EQ(AssetCache::get().stats().rasterizations, before.rasterizations) << "a second frame hits the cache";
  EXPECT_EQ(AssetCache::get().stats().textRenders, before.textRenders);

  // At full size the sprite gets its own raster, 540 rounded up to 544.
  backend->setResolution(1080, 1920, false);
  s = shoot();
  ASSERT_EQ(s->w, 1080);
  EXPECT_TRUE(near(at(s, 120, 120), 255, 0, 0));
  auto sizes = AssetCache::get().cachedSizes("t/red");
  EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::make_pair(544, 544)), sizes.end());
}

TEST_F(RenderTest, WiderWindowsAreLetterboxedWithBlackBars) {
  backend->setResolution(700, 960, false);
  load([] {});
  SDL_Surface* s = shoot();
  ASSERT_NE(s, nullptr);
  // 540 wide content centred in 700: bars of 80 pixels.
  EXPECT_TRUE(near(at(s, 40, 480), 0, 0, 0));
  EXPECT_TRUE(near(at(s, 660, 480), 0, 0, 0));
  EXPECT_TRUE(near(at(s, 350, 480), 20, 30, 60));
  ScreenMapping m = RenderSystem::letterbox(700, 960);
  EXPECT_FLOAT_EQ(m.scale, 0.5f);
  EXPECT_FLOAT_EQ(m.offsetX, 80.0f);
}

TEST_F(RenderTest, CanvasOrderGroupsAndClippingDecideWhatShows) {
  GameObject *hidden = nullptr, *faded = nullptr;
  load([&] {
    // "Front" comes first in the hierarchy but sorts above "Back".
    auto* front = GameObject::Create("Front");
    front->AddComponent<Canvas>()->sortingOrder = 2;
    placed(front, "Green", {0, 0, 400, 400})->AddComponent<Image>()->color = Color::rgba(0, 255, 0);
    auto* back = GameObject::Create("Back");
    back->AddComponent<Canvas>()->sortingOrder = 1;
    placed(back, "Red", {0, 0, 800, 800})->AddComponent<Image>()->color = Color::rgba(255, 0, 0);

    hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Canvas>()->sortingOrder = 9;
    placed(hidden, "White", {0, 1000, 1080, 200})->AddComponent<Image>();

    faded = GameObject::Create("Faded");
    faded->AddComponent<Canvas>();
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    placed(faded, "Black", {0, 1300, 1080, 200})->AddComponent<Image>()->color = Color::rgba(0, 0, 0);

    // A list whose content is wider than its viewport: only the viewport part shows.
    auto* list = placed(back, "List", {0, 1600, 400, 200});
    auto* content = placed(list, "Content", {0, 0, 1000, 200});
    content->AddComponent<Image>()->color = Color::rgba(255, 255, 0);
    auto* sr = list->AddComponent<ScrollRect>();
    sr->content = content;
  });
  hidden->GetComponent<Canvas>()->setEnabled(false);
  SDL_Surface* s = shoot();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(near(at(s, 100, 100), 0, 255, 0));
  EXPECT_TRUE(near(at(s, 300, 300), 255, 0, 0));
  EXPECT_TRUE(near(at(s, 270, 550), 20, 30, 60)) << "a disabled canvas draws nothing";
  EXPECT_TRUE(near(at(s, 270, 700), 10, 15, 30)) << "half-transparent black over the background";
  EXPECT_TRUE(near(at(s, 100, 850), 255, 255, 0)) << "inside the viewport";
  EXPECT_TRUE(near(at(s, 300, 850), 20, 30, 60)) << "clipped outside the viewport";
}

TEST_F(RenderTest, SpriteRenderersBelowACanvasDrawWithItInHierarchyOrder) {
  load([] {
    auto* panel = GameObject::Create("Panel");
    panel->AddComponent<Canvas>()->sortingOrder = 1;
    placed(panel, "Blue", {0, 0, 400, 400})->AddComponent<Image>()->color = Color::rgba(0, 0, 255);
    auto* sprite = placed(panel, "Red", {200, 200, 400, 400})->AddComponent<SpriteRenderer>();
    sprite->sprite = "t/red";
    sprite->order = -100;  // the order sorts sprites of the stage, not the graphics of a canvas
    placed(panel, "Green", {300, 300, 400, 400})->AddComponent<Image>()->color = Color::rgba(0, 255, 0);
    auto* over = GameObject::Create("Over");
    over->AddComponent<Canvas>()->sortingOrder = 2;
    placed(over, "White", {500, 500, 200, 200})->AddComponent<Image>();
  });
  SDL_Surface* s = shoot();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(near(at(s, 50, 50), 0, 0, 255));
  EXPECT_TRUE(near(at(s, 125, 125), 255, 0, 0)) << "over the image before it";
  EXPECT_TRUE(near(at(s, 175, 175), 0, 255, 0)) << "under the image after it";
  EXPECT_TRUE(near(at(s, 280, 280), 255, 255, 255)) << "under a later canvas";
}

TEST_F(RenderTest, ACaptureDrawsOneObjectAloneThroughTheScreensRendererOrItsOwn) {
  GameObject* picture = nullptr;
  load([&] {
    auto* stage = GameObject::Create("Stage");
    stage->AddComponent<Canvas>();
    placed(stage, "Cover", {0, 0, 1080, 1920})->AddComponent<Image>()->color = Color::rgba(0, 0, 255);
    // A hidden studio: its canvas is off, so the screen never shows what waits in it.
    auto* studio = GameObject::Create("Studio");
    studio->AddComponent<Canvas>()->setEnabled(false);
    picture = GameObject::Create("Picture", studio);
    picture->transform().stretch();
    picture->AddComponent<Canvas>();
    placed(picture, "Red", {0, 0, 540, 1920})->AddComponent<Image>()->sprite = "t/red";
  });
  SDL_Surface* screen = shoot();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(near(at(screen, 100, 480), 0, 0, 255)) << "the studio is not on the screen";

  auto check = [&](const char* how) {
    ObjectCapture capture;
    std::string err;
    ASSERT_TRUE(capture.begin(picture, 108, 192, err)) << how << ": " << err;
    ASSERT_TRUE(capture.ready()) << how;
    SDL_Surface* s = capture.finish(err);
    ASSERT_NE(s, nullptr) << how << ": " << err;
    shots.push_back(s);
    EXPECT_EQ(s->w, 108);
    EXPECT_EQ(s->h, 192);
    EXPECT_TRUE(near(at(s, 20, 96), 255, 0, 0)) << how << ": the picture";
    EXPECT_TRUE(near(at(s, 90, 96), 0, 0, 0)) << how << ": nothing else of the scene";
  };
  check("its own software renderer");

  SDL_Window* window = SDL_CreateWindow("capture", 0, 0, 54, 96, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  ASSERT_NE(r, nullptr) << SDL_GetError();
  AssetCache::get().setScreen(r, 0.05f);
  {
    ObjectCapture probe;
    std::string err;
    ASSERT_TRUE(probe.begin(picture, 8, 8, err)) << err;
    EXPECT_TRUE(probe.onScreenRenderer());
  }
  check("the screen's renderer, off-screen");
  AssetCache::get().releaseRenderer(r);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);

  ObjectCapture gone;
  std::string err;
  ASSERT_TRUE(gone.begin(picture, 10, 10, err)) << err;
  world.Destroy(picture);
  EXPECT_EQ(gone.finish(err), nullptr);
  EXPECT_FALSE(err.empty());
}

TEST_F(RenderTest, MissingAndMalformedSpritesAreLoggedOnceAndDrawNothing) {
  load([] {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    placed(canvas, "A", {0, 0, 300, 300})->AddComponent<Image>()->sprite = "t/nothing-here";
    placed(canvas, "B", {300, 0, 300, 300})->AddComponent<Image>()->sprite = "t/broken";
    placed(canvas, "C", {600, 0, 300, 300})->AddComponent<Image>()->sprite = "t/nothing-here";
    auto* wide = placed(canvas, "D", {0, 400, 400, 400})->AddComponent<Image>();
    wide->sprite = "t/wide";
    wide->preserveAspect = true;
  });
  SDL_Surface* s = shoot();
  shoot();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(logged("sprite 't/nothing-here'"), 1u);
  EXPECT_EQ(logged((dir / "art" / "t" / "nothing-here.svg").string()), 1u);
  EXPECT_EQ(logged("sprite 't/broken'"), 1u);
  EXPECT_TRUE(near(at(s, 75, 75), 20, 30, 60));
  EXPECT_TRUE(near(at(s, 225, 75), 20, 30, 60));
  // A 4:1 picture kept in proportion inside a square: a band across the middle.
  EXPECT_TRUE(near(at(s, 100, 300), 0, 255, 0));
  EXPECT_TRUE(near(at(s, 100, 220), 20, 30, 60));
}

TEST_F(RenderTest, SmallSpritesShareAtlasPagesAndEachLandsInItsPlace) {
  load([] {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 24; ++i)
      placed(canvas, "Tile" + std::to_string(i), {(i % 6) * 180.0f, (i / 6) * 180.0f, 160, 160})
          ->AddComponent<Image>()->sprite = "t/tile" + std::to_string(i);
    // The patch's own frame fills the lower half of the screen; only its small rectangle shows.
    auto* world = GameObject::Create("World");
    world->transform().stretch();
    placed(world, "Patch", {0, 960, 480, 960})->AddComponent<SpriteRenderer>()->sprite = "t/patch";
  });
  SDL_Surface* s = shoot();
  ASSERT_NE(s, nullptr);
  EXPECT_LE(AssetCache::get().stats().atlasPages, 2u);
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i);
    int cx = ((i % 6) * 180 + 80) / 2, cy = ((i / 6) * 180 + 80) / 2;
    // Corners of a tile too: a neighbour in the atlas must not bleed into them.
    for (auto [x, y] : {std::pair{cx, cy}, std::pair{cx - 38, cy - 38}, std::pair{cx + 38, cy + 38}})
      EXPECT_TRUE(near(at(s, x, y), 40 + i * 9, 255 - i * 10, (i * 37) % 256)) << x << "," << y;
  }
  // The patch covers x 600..800, y 1500..1600 of a 1000 x 2000 frame drawn over 480 x 960 at (0, 960):
  // reference x 288..384, y 1680..1728, so window pixels x 144..192, y 840..864.
  EXPECT_TRUE(near(at(s, 168, 852), 0, 255, 255));
  EXPECT_TRUE(near(at(s, 138, 852), 20, 30, 60));
  EXPECT_TRUE(near(at(s, 198, 852), 20, 30, 60));
  EXPECT_TRUE(near(at(s, 168, 835), 20, 30, 60));
  EXPECT_TRUE(near(at(s, 168, 869), 20, 30, 60));
}

TEST_F(RenderTest, ReleasingASpriteFreesItsTexturesAndAPageLeftEmptyAndADrawMakesItAgain) {
  // A phone-sized target: small pictures share 512-pixel pages.
  SoftwareTarget target(540, 960);
  SDL_Renderer* r = target.renderer;
  ASSERT_NE(r, nullptr);
  AssetCache& cache = AssetCache::get();
  const CachedTexture* red = cache.sprite(r, "t/red", 100, 100);
  ASSERT_NE(red, nullptr);
  const int redWidth = red->width;
  ASSERT_NE(cache.sprite(r, "t/red", 60, 60), nullptr);
  ASSERT_NE(cache.sprite(r, "t/tile0", 40, 40), nullptr);
  ASSERT_NE(cache.sprite(r, "t/wide", 1000, 250), nullptr);  // too wide for a page: its own texture
  const AssetCache::Stats full = cache.stats();
  ASSERT_EQ(full.atlasPages, 1u);

  // Its page still holds another picture: only the variants go.
  uint64_t version = cache.textureVersion();
  EXPECT_EQ(cache.release("t/red"), 0u);
  EXPECT_TRUE(cache.cachedSizes("t/red").empty());
  EXPECT_EQ(cache.stats().spriteTextures, full.spriteTextures - 2);
  EXPECT_EQ(cache.stats().atlasPages, 1u);
  EXPECT_NE(cache.textureVersion(), version);

  // The last picture on it takes the page with it; an own texture gives back its bytes.
  EXPECT_EQ(cache.release("t/tile0"), 512u * 512u * 4u);
  EXPECT_EQ(cache.stats().atlasPages, 0u);
  EXPECT_EQ(cache.release("t/wide"), 1000u * 250u * 4u);
  EXPECT_EQ(cache.stats().spriteBytes, 0u);
  EXPECT_EQ(cache.release("t/never-drawn"), 0u);

  // Drawn again, it is read and rasterized anew, and lands whole.
  const uint64_t rastersBefore = cache.stats().rasterizations;
  const CachedTexture* again = cache.sprite(r, "t/red", 100, 100);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->width, redWidth);
  EXPECT_FALSE(again->pending);
  EXPECT_EQ(cache.stats().rasterizations, rastersBefore + 1);
  EXPECT_EQ(cache.stats().atlasPages, 1u);
}

TEST_F(RenderTest, TrimmingGivesBackWhatRecentFramesDidNotDrawAndKeepsWhatTheyDid) {
  SoftwareTarget target(540, 960);
  SDL_Renderer* r = target.renderer;
  ASSERT_NE(r, nullptr);
  AssetCache& cache = AssetCache::get();
  // The old screen: a big picture of its own and a small one on a page.
  cache.beginFrame();
  ASSERT_NE(cache.sprite(r, "t/wide", 1000, 250), nullptr);
  ASSERT_NE(cache.sprite(r, "t/tile0", 40, 40), nullptr);
  ASSERT_NE(cache.text(r, "Old title", false, 32, 0, 0), nullptr);
  // The new screen draws only the red square, frame after frame.
  for (int i = 0; i < 10; ++i) {
    cache.beginFrame();
    ASSERT_NE(cache.sprite(r, "t/red", 100, 100), nullptr);
  }
  EXPECT_EQ(cache.trimUnused(20), 0u) << "more frames asked for than have run: nothing goes";
  const size_t before = cache.stats().spriteBytes + cache.stats().textBytes;
  const size_t freed = cache.trimUnused(5);
  EXPECT_GE(freed, 1000u * 250u * 4u);
  EXPECT_EQ(cache.stats().spriteBytes + cache.stats().textBytes, before - freed);
  EXPECT_TRUE(cache.cachedSizes("t/wide").empty());
  EXPECT_EQ(cache.stats().textTextures, 0u);
  // The red square shares its page with the old tile, so that page stays; the square draws as it was.
  EXPECT_FALSE(cache.cachedSizes("t/red").empty());
  const uint64_t rasters = cache.stats().rasterizations;
  ASSERT_NE(cache.sprite(r, "t/red", 100, 100), nullptr);
  EXPECT_EQ(cache.stats().rasterizations, rasters);
  // What went is made again when drawn.
  ASSERT_NE(cache.sprite(r, "t/wide", 1000, 250), nullptr);
  EXPECT_EQ(cache.stats().rasterizations, rasters + 1);
}

TEST(AssetCacheBudget, FollowsTheDevicesMemoryWithinBounds) {
  struct Case {
    int memoryMB;
    size_t spritesMiB, textsMiB;
  };
  for (const Case& c : {Case{512, 32, 8}, Case{2048, 64, 16}, Case{3072, 96, 24}, Case{16384, 160, 40}}) {
    auto [sprites, texts] = AssetCache::budgetForMemory(c.memoryMB);
    EXPECT_EQ(sprites, c.spritesMiB << 20) << c.memoryMB;
    EXPECT_EQ(texts, c.textsMiB << 20) << c.memoryMB;
  }
}

TEST_F(RenderTest, HeldBackgroundWorkWaitsUntilLetGo) {
  SoftwareTarget target(64, 64);
  SDL_Renderer* r = target.renderer;
  ASSERT_NE(r, nullptr);
  AssetCache& cache = AssetCache::get();
  cache.setBackgroundRasterization(true);
  cache.holdBackgroundWork(true);
  ASSERT_TRUE(cache.sprite(r, "t/red", 540, 960)->pending);
  cache.setScreen(r, 0.5f);
  cache.prefetchAhead({{"t/wide", 2000, 500}});
  cache.beginFrame();
  EXPECT_FALSE(cache.backgroundIdle());
  EXPECT_TRUE(cache.sprite(r, "t/red", 540, 960)->pending);
  EXPECT_TRUE(cache.cachedSizes("t/wide").empty());

  cache.holdBackgroundWork(false);
  ASSERT_TRUE(test_support::waitUntil([&] { return cache.backgroundIdle(); }, [] { return "the released rasters"; }));
  // A frame turns rasters into textures within its time budget; a slow machine needs more frames.
  cache.beginFrame();
  ASSERT_TRUE(test_support::waitUntil([&] { return cache.uploadsWaiting() == 0; },
                                      [&] { return std::to_string(cache.uploadsWaiting()) + " uploads waiting"; },
                                      [&] { cache.beginFrame(); }));
  EXPECT_FALSE(cache.sprite(r, "t/red", 540, 960)->pending);
  EXPECT_EQ(cache.cachedSizes("t/wide").size(), 1u);

  // Held work that is cancelled never starts.
  cache.holdBackgroundWork(true);
  cache.sprite(r, "t/patch", 500, 1000);
  cache.cancelBackgroundWork();
  cache.holdBackgroundWork(false);
  EXPECT_TRUE(cache.backgroundIdle());
  cache.setBackgroundRasterization(false);
}

TEST_F(RenderTest, BigSpritesArePendingUntilAWorkerHasRasterizedThem) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(r, nullptr);
  AssetCache& cache = AssetCache::get();
  cache.setBackgroundRasterization(true);
  auto waitIdle = [&] {
    ASSERT_TRUE(test_support::waitUntil([&] { return cache.backgroundIdle(); }, [] { return "rasters on the workers"; }));
  };
  // 960 x 960 pixels: nothing rasterized on this thread; a background shows its own colour.
  uint64_t before = cache.stats().rasterizations;
  const CachedTexture* t = cache.sprite(r, "t/red", 540, 960);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->pending);
  EXPECT_TRUE(t->hasPlaceholder);
  EXPECT_NEAR(t->placeholder.r, 1.0f, 0.01f);
  EXPECT_NEAR(t->placeholder.g, 0.0f, 0.01f);
  EXPECT_EQ(cache.stats().rasterizations, before);
  // A picture that does not fill its frame has no colour to show meanwhile.
  const CachedTexture* patch = cache.sprite(r, "t/patch", 1000, 2000);
  ASSERT_NE(patch, nullptr);
  EXPECT_TRUE(patch->pending);
  EXPECT_FALSE(patch->hasPlaceholder);
  waitIdle();
  cache.beginFrame();
  t = cache.sprite(r, "t/red", 540, 960);
  EXPECT_FALSE(t->pending);
  EXPECT_NEAR(t->fullWidth, 960, 1);
  EXPECT_NE(t->texture, nullptr);
  // Small sprites never wait.
  EXPECT_NEAR(cache.sprite(r, "t/red", 100, 100)->fullWidth, 104, 1);

  // Asked for ahead of need at a reference size, a sprite is ready when the screen draws it.
  cache.setScreen(r, 0.5f);
  cache.prefetchAhead({{"t/wide", 2000, 500}, {"t/wide", 2000, 500}, {"t/missing", 100, 100}});
  EXPECT_EQ(logged("t/missing"), 1u);
  waitIdle();
  cache.beginFrame();
  EXPECT_EQ(cache.cachedSizes("t/wide"), (std::vector<std::pair<int, int>>{{1000, 256}}));
  const CachedTexture* wide = cache.sprite(r, "t/wide", 1000, 250);
  ASSERT_NE(wide, nullptr);
  EXPECT_FALSE(wide->pending);
  EXPECT_EQ(cache.cachedSizes("t/wide").size(), 1u);

  // A renderer released while its raster is being made gets nothing back later.
  cache.sprite(r, "t/patch", 500, 1000);
  cache.releaseRenderer(r);
  waitIdle();
  cache.beginFrame();
  EXPECT_TRUE(cache.cachedSizes("t/patch").empty());

  // Cancelled work is dropped at once; the pending picture is asked for again by its next draw.
  SDL_Renderer* r2 = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(cache.sprite(r2, "t/patch", 500, 1000), nullptr);
  cache.cancelBackgroundWork();
  EXPECT_TRUE(cache.backgroundIdle());
  EXPECT_TRUE(cache.cachedSizes("t/patch").empty());
  EXPECT_TRUE(cache.sprite(r2, "t/patch", 500, 1000)->pending);
  waitIdle();
  cache.beginFrame();
  EXPECT_FALSE(cache.sprite(r2, "t/patch", 500, 1000)->pending);
  cache.setBackgroundRasterization(false);
  cache.releaseRenderer(r2);
  SDL_DestroyRenderer(r2);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

// A window's frame spends little of its own thread on art: a few small rasters, the rest on the
// workers; rasters back from them become textures within an upload budget. Nothing ever waits.
class FrameLimitTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    cache.setBackgroundRasterization(true);
    cache.setScreen(r, 1.0f);
  }
  void TearDown() override {
    cache.cancelBackgroundWork();
    cache.setBackgroundRasterization(false);
    cache.setFrameLimits(4, 0.004);
    cache.releaseRenderer(r);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    RenderTest::TearDown();
  }
  void waitIdle() {
    ASSERT_TRUE(test_support::waitUntil([&] { return cache.backgroundIdle(); }, [] { return "rasters on the workers"; }));
  }
  static std::string tile(int i) { return "t/tile" + std::to_string(i); }
  const CachedTexture* draw(int i) { return cache.sprite(r, tile(i), 40, 40); }

  AssetCache& cache = AssetCache::get();
  SDL_Surface* target = nullptr;
  SDL_Renderer* r = nullptr;
};

TEST_F(FrameLimitTest, AFrameRastersAFewSmallSpritesAndLeavesTheRestPendingOnTheWorkers) {
  cache.setFrameLimits(2, 1.0);
  cache.beginFrame();
  const uint64_t before = cache.stats().rasterizations;
  cache.prefetch(r, {{tile(0), 40, 40}, {tile(1), 40, 40}, {tile(2), 40, 40}, {tile(3), 40, 40}});
  EXPECT_EQ(cache.stats().rasterizations - before, 2u);
  int pending = 0;
  for (int i = 0; i < 4; ++i) pending += draw(i)->pending ? 1 : 0;
  EXPECT_EQ(pending, 2);
  // The frame's share is spent: a further miss waits for a worker too; the next frame has its own.
  EXPECT_TRUE(draw(4)->pending);
  cache.beginFrame();
  EXPECT_FALSE(draw(5)->pending);
  waitIdle();
  cache.beginFrame();
  for (int i = 0; i < 5; ++i) {
    const CachedTexture* t = draw(i);
    EXPECT_FALSE(t->pending) << i;
    EXPECT_NE(t->texture, nullptr) << i;
  }
  // A picture drawn off the screen (a photo) is made whole, and so is everything without
  // background rasterization (headless screenshots).
  SDL_Renderer* photo = SDL_CreateSoftwareRenderer(target);
  cache.beginFrame();
  for (int i = 6; i < 10; ++i) EXPECT_FALSE(cache.sprite(photo, tile(i), 40, 40)->pending) << i;
  cache.releaseRenderer(photo);
  SDL_DestroyRenderer(photo);
  cache.setBackgroundRasterization(false);
  cache.beginFrame();
  for (int i = 20; i < 24; ++i) EXPECT_FALSE(draw(i)->pending) << i;
}

TEST_F(FrameLimitTest, RastersAskedForAheadBecomeTexturesWithinTheUploadBudgetAndADrawNeverWaits) {
  // No time to spend: one texture a frame, the least that keeps things moving.
  cache.setFrameLimits(4, 0.0);
  cache.prefetchAhead({{tile(10), 40, 40}, {tile(11), 40, 40}, {tile(12), 40, 40}});
  // Drawn while on its way: pending, not rasterized on this thread.
  const uint64_t before = cache.stats().rasterizations;
  EXPECT_TRUE(draw(11)->pending);
  EXPECT_EQ(cache.stats().rasterizations, before);
  waitIdle();
  const uint64_t uploads = cache.stats().uploads;
  for (int frame = 1; frame <= 3; ++frame) {
    cache.beginFrame();
    EXPECT_EQ(cache.stats().uploads - uploads, static_cast<uint64_t>(frame));
  }
  for (int i = 10; i < 13; ++i) {
    const CachedTexture* t = draw(i);
    EXPECT_FALSE(t->pending) << i;
    EXPECT_NE(t->texture, nullptr) << i;
    EXPECT_EQ(cache.cachedSizes(tile(i)).size(), 1u) << i;
  }
  // Rasters asked for before the cache was emptied are stale: asked for again, a sprite still
  // waits for its own raster and is never rasterized on the frame meanwhile.
  cache.prefetchAhead({{tile(20), 40, 40}, {tile(21), 40, 40}});
  waitIdle();
  cache.clear();
  cache.setScreen(r, 1.0f);
  cache.prefetchAhead({{tile(20), 40, 40}, {tile(21), 40, 40}});
  waitIdle();
  // The first frame spends its one upload on a stale raster: both wait, neither is made here.
  cache.beginFrame();
  EXPECT_TRUE(draw(20)->pending);
  EXPECT_TRUE(draw(21)->pending);
  for (int frame = 0; frame < 4; ++frame) cache.beginFrame();
  EXPECT_FALSE(draw(20)->pending);
  EXPECT_FALSE(draw(21)->pending);
  // Cancelled, what waited for its upload is dropped with the rest.
  cache.prefetchAhead({{tile(13), 40, 40}, {tile(14), 40, 40}});
  waitIdle();
  cache.cancelBackgroundWork();
  cache.beginFrame();
  EXPECT_TRUE(cache.cachedSizes(tile(13)).empty());
  EXPECT_TRUE(cache.cachedSizes(tile(14)).empty());
}

TEST_F(FrameLimitTest, PicturesForLaterAvoidTheAtlasPageTheLastFrameDrewFrom) {
  cache.beginFrame();
  draw(15);
  const size_t pages = cache.stats().atlasPages;
  // The renderer may still be drawing the last frame from that page: writing into it would wait.
  cache.beginFrame();
  cache.prefetch(r, {{tile(16), 40, 40}}, true);
  EXPECT_EQ(cache.stats().atlasPages, pages + 1);
  // Later pictures fill that page rather than make one each.
  cache.beginFrame();
  cache.prefetch(r, {{tile(17), 40, 40}}, true);
  EXPECT_EQ(cache.stats().atlasPages, pages + 1);
  // A picture drawn at once never makes a page to spare the wait.
  cache.beginFrame();
  SDL_Texture* first = draw(15)->texture;
  SDL_Texture* later = draw(16)->texture;
  EXPECT_NE(first, later);
  EXPECT_EQ(draw(17)->texture, later);
  cache.beginFrame();
  draw(19);
  EXPECT_EQ(cache.stats().atlasPages, pages + 1);
}

TEST_F(FrameLimitTest, ABigRasterFillsItsTextureInBandsOverFramesAndShowsEveryRowInPlace) {
  // Eight stripes of 250 rows: a band copied to the wrong rows shows another stripe's colour.
  const std::array<Uint32, 8> colours{0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0xff00ff, 0x00ffff, 0x808080, 0xffffff};
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='2000'>";
  char fill[8];
  for (size_t i = 0; i < colours.size(); ++i) {
    std::snprintf(fill, sizeof fill, "%06x", static_cast<unsigned>(colours[i]));
    svg += "<rect y='" + std::to_string(250 * i) + "' width='1000' height='250' fill='#" + fill + "'/>";
  }
  write("t/stripes", svg + "</svg>");
  // No time to spend: one step a frame, so the bands are seen one by one.
  cache.setFrameLimits(4, 0.0);
  ASSERT_TRUE(cache.sprite(r, "t/stripes", 1000, 2000)->pending);
  waitIdle();
  int frames = 0;
  const CachedTexture* t = nullptr;
  for (; frames < 100; ++frames) {
    cache.beginFrame();
    t = cache.sprite(r, "t/stripes", 1000, 2000);
    if (!t->pending) break;
  }
  ASSERT_FALSE(t->pending) << "still filling after " << frames << " frames";
  // Eight megabytes of pixels a megabyte a band, after the frame that made the texture.
  EXPECT_GE(frames, 8);
  ASSERT_NE(t->texture, nullptr);
  EXPECT_EQ(t->width, 1000);
  EXPECT_EQ(t->height, 2000);
  // The texture is read back through the screen's own target (540 x 960: 120 rows a stripe).
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(r, t->texture, &t->area, nullptr);
  SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
  SDL_RenderPresent(r);
  for (size_t i = 0; i < colours.size(); ++i)
    for (int y : {static_cast<int>(120 * i) + 4, static_cast<int>(120 * i) + 115}) {
      const Uint32 px = static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + 270] & 0xffffff;
      EXPECT_EQ(px, colours[i]) << "stripe " << i << " at row " << y;
    }

  // Cancelled while its bands are being filled, the picture is asked for afresh by its next draw.
  cache.release("t/stripes");
  ASSERT_TRUE(cache.sprite(r, "t/stripes", 1000, 2000)->pending);
  waitIdle();
  cache.beginFrame();
  cache.beginFrame();
  EXPECT_EQ(cache.uploadsWaiting(), 1u) << "the texture being filled";
  cache.cancelBackgroundWork();
  EXPECT_EQ(cache.uploadsWaiting(), 0u);
  EXPECT_TRUE(cache.sprite(r, "t/stripes", 1000, 2000)->pending);
}

// What a hidden subtree would draw is gathered at the sizes its draw asks for, so making those
// ready leaves nothing to make when it shows.
TEST_F(RenderTest, AHiddenSubtreeIsGatheredAtTheSizesItsDrawAsksFor) {
  GameObject* panel = nullptr;
  load([&] {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    panel = placed(canvas, "Panel", {100, 100, 600, 800});
    panel->transform().localScale = {1.5f, 1.5f};
    placed(panel, "Picture", {0, 0, 300, 200})->AddComponent<Image>()->sprite = "t/red";
    GameObject* hidden = placed(panel, "Hidden", {0, 300, 200, 100});
    hidden->AddComponent<SpriteRenderer>()->sprite = "t/wide";
    hidden->SetActive(false);
    auto* text = placed(panel, "Caption", {0, 500, 400, 80})->AddComponent<Text>();
    text->text = "Ready";
    text->fontSize = 40;
    panel->SetActive(false);
  });
  SoftwareTarget target(540, 960);
  SDL_Renderer* r = target.renderer;
  ASSERT_NE(r, nullptr);
  const ScreenMapping mapping = RenderSystem::letterbox(540, 960);
  AssetCache& cache = AssetCache::get();
  RenderContext ctx(r, mapping);
  std::vector<SpriteRequest> sprites;
  std::vector<TextRequest> texts;
  gatherDrawn(panel, ctx, sprites, texts);
  ASSERT_EQ(sprites.size(), 2u);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Ready");
  cache.prefetch(r, sprites);
  for (const auto& t : texts) cache.text(r, t.text, t.bold, t.pixelSize, t.wrap, t.align);

  panel->SetActive(true);
  panel->Find("Hidden")->SetActive(true);
  const AssetCache::Stats before = cache.stats();
  RenderSystem::render(world, r, mapping);
  EXPECT_EQ(cache.stats().rasterizations, before.rasterizations);
  EXPECT_EQ(cache.stats().textRenders, before.textRenders);
}

TEST_F(RenderTest, RenderingToASurfaceWorksWithoutABackend) {
  load([] {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    placed(canvas, "Full", {0, 0, 1080, 1920})->AddComponent<Image>()->sprite = "t/red";
  });
  std::string err;
  SDL_Surface* s = RenderSystem::renderToSurface(world, 108, 192, &err);
  ASSERT_NE(s, nullptr) << err;
  shots.push_back(s);
  EXPECT_TRUE(near(at(s, 54, 96), 255, 0, 0));
}

TEST(QuantizeScaleTest, ScalesPickTheirRasterStepAndAnOvershootStaysOnItsStep) {
  struct Case {
    float scale, step;
  };
  // Below 1: the power of two at or above; above: the half step at or above, unless the scale
  // is within 5 % of the step below (an entry animation's overshoot past 1).
  const Case cases[] = {{0.3f, 0.5f},  {0.5f, 0.5f},  {0.51f, 1.0f}, {1.0f, 1.0f},  {1.0f + 1e-6f, 1.0f},
                        {1.015f, 1.0f}, {1.04f, 1.0f}, {1.1f, 1.5f},  {1.5f, 1.5f},  {1.53f, 1.5f},
                        {1.6f, 2.0f},  {3.9f, 4.0f},  {9.0f, 4.0f},  {0.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    EXPECT_FLOAT_EQ(quantizeScale(c.scale), c.step);
  }
}

}  // namespace
