// A still screen is neither drawn nor presented; every kind of change on screen brings the
// drawing back in the frame it happens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <vector>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Overlay.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetCache.h"
#include "engine/backend/Backend.h"
#include "engine/fx/SparkleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/support/WaitFor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

/// Turns its image red half a second after it is armed: a change made by a routine.
class LateTint : public Behaviour<LateTint> {
 public:
  Weak<Image> image;
  void arm() { StartCoroutine(run()); }
  Routine run() {
    co_await Seconds(0.5);
    image->color = Color::rgba(255, 0, 0);
  }
};

/// An overlay whose picture changes only when told.
class FlagOverlay : public Overlay {
 public:
  bool dirty = false;
  bool blocksInput() const override { return false; }
  bool handlePointer(PointerPhase, float, float) override { return false; }
  void update(double) override {}
  bool nothing = false;
  int draws = 0;
  void draw(SDL_Renderer*, const ScreenMapping&) override {
    dirty = false;
    ++draws;
  }
  bool changed() override { return dirty; }
  bool drawsNothing() override { return nothing; }
};

/// A small scene on a software renderer: a sprite, a canvas with an animated panel (image and
/// text), an input field and a sparkle emitter that starts switched off.
class StillScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string err;
    ASSERT_TRUE(backend->init(BackendConfig{}, err)) << err;
    surface = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    mapping = RenderSystem::letterbox(108, 192);
    connectInput(world);
    world.registerScene("Still", [this](Scene&) {
      GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::rgba(20, 30, 60);
      auto* bg = GameObject::Create("Background");
      bg->transform().stretch();
      sprite = bg->AddComponent<SpriteRenderer>();
      sprite->sprite = "fx/sparkle";
      auto* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>();
      auto* root = GameObject::Create("Root", canvas);
      root->transform().stretch();
      animator = root->AddComponent<Animator>();
      animator->controller = "test/panel";
      auto* panel = GameObject::Create("Panel", root);
      panel->transform().stretch();
      panel->AddComponent<CanvasGroup>();
      auto* title = GameObject::Create("Title", panel);
      title->transform().setRect({0, 0}, {300, 300}, {400, 200});
      image = title->AddComponent<Image>();
      image->color = Color::rgba(0, 200, 0);
      auto* label = GameObject::Create("Label", panel);
      label->transform().setRect({0, 0}, {540, 900}, {800, 200});
      text = label->AddComponent<Text>();
      text->text = "Still";
      text->fontSize = 60;
      auto* fieldObject = GameObject::Create("Field", panel);
      fieldObject->transform().setRect({0, 0}, {540, 1300}, {800, 150});
      auto* fieldText = GameObject::Create("FieldText", fieldObject);
      fieldText->transform().stretch();
      field = fieldObject->AddComponent<InputField>();
      field->textComponent = fieldText->AddComponent<Text>();
      sparkles = GameObject::Create("Sparkles", canvas);
      sparkles->transform().setRect({0, 0}, {540, 1600}, {300, 300});
      sparkles->AddComponent<SparkleEmitter>();
      sparkles->SetActive(false);
      tint = GameObject::Create("Tint")->AddComponent<LateTint>();
      tint->image = image;
    });
    ASSERT_TRUE(world.loadSceneNow("Still"));
    addOverlay(&overlay);
    // The first frames draw the new scene; from then on nothing changes by itself.
    frames(3);
  }
  void TearDown() override {
    removeOverlay(&overlay);
    RenderSystem::forget(renderer);
    AssetCache::get().releaseRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  /// One frame: the world's step, then a render that may be skipped; true when it drew.
  bool frame() {
    world.step(1.0 / 60);
    return RenderSystem::renderIfChanged(world, renderer, mapping);
  }
  /// Runs n frames; how many of them drew.
  int frames(int n) {
    int drawn = 0;
    for (int i = 0; i < n; ++i) drawn += frame() ? 1 : 0;
    return drawn;
  }

 public:
  std::unique_ptr<Backend> backend = makeHeadlessBackend();
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  ScreenMapping mapping;
  World world;
  FlagOverlay overlay;
  SpriteRenderer* sprite = nullptr;
  Animator* animator = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  InputField* field = nullptr;
  GameObject* sparkles = nullptr;
  LateTint* tint = nullptr;
};

TEST_F(StillScreenTest, SixtyIdleFramesDrawNothing) {
  EXPECT_EQ(frames(60), 0);
  // A screenshot always draws, and does not make the next frame draw.
  SDL_FillRect(surface, nullptr, 0);
  RenderSystem::render(world, renderer, mapping);
  Uint32 px = static_cast<Uint32*>(surface->pixels)[0];
  EXPECT_NE(px & 0x00FFFFFF, 0u) << "the camera colour was not drawn";
  EXPECT_EQ(frames(5), 0);
}

TEST_F(StillScreenTest, EachKindOfChangeDrawsInTheFrameItHappens) {
  struct Case {
    const char* what;
    std::function<void(StillScreenTest&)> change;
  };
  const Case cases[] = {
      {"a transform moved", [](StillScreenTest& t) { t.image->transform().anchoredPosition.x += 40; }},
      {"a colour set", [](StillScreenTest& t) { t.image->color = Color::rgba(0, 0, 255); }},
      {"a sprite swapped", [](StillScreenTest& t) { t.sprite->sprite = "fx/sparkle_soft"; }},
      {"a text set", [](StillScreenTest& t) { t.text->text = "Moved"; }},
      {"an object hidden", [](StillScreenTest& t) { t.image->gameObject()->SetActive(false); }},
      {"an input field focused (its caret)", [](StillScreenTest& t) { Input::get().setFocus(t.field); }},
      {"a pointer pressed on nothing", [](StillScreenTest&) { Input::get().queuePointer(PointerPhase::Down, {5, 5}); }},
      {"an overlay changed", [](StillScreenTest& t) { t.overlay.dirty = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(frames(2), 0);
    c.change(*this);
    EXPECT_TRUE(frame()) << "the change was not drawn in its frame";
    EXPECT_EQ(frames(10), 0) << "the screen did not settle after the change";
  }
}

TEST_F(StillScreenTest, AnimationsAndParticlesDrawEveryFrameWhileTheyRunOnly) {
  animator->Play("Show");
  // Half a second of easing: every frame differs, then the end pose holds.
  EXPECT_GE(frames(30), 29);
  EXPECT_EQ(frames(10), 0);

  // Every frame with a visible sparkle draws; once the burst is over the screen is still again.
  sparkles->SetActive(true);
  auto* emitter = sparkles->GetComponent<SparkleEmitter>();
  int visibleFrames = 0, missed = 0;
  ASSERT_TRUE(test_support::waitUntil([&] { return !emitter->isPlaying(); }, [] { return "the sparkle burst"; }, [&] {
    bool drew = frame();
    bool visible = false;
    for (auto& s : emitter->sparkles()) visible = visible || emitter->alphaOf(s) * 255.0f >= 1.0f;
    visibleFrames += visible ? 1 : 0;
    missed += visible && !drew ? 1 : 0;
  }));
  EXPECT_GT(visibleFrames, 20);
  EXPECT_EQ(missed, 0);
  frames(2);
  EXPECT_EQ(frames(10), 0);
}

TEST_F(StillScreenTest, AChangeMadeByARoutineDrawsInTheFrameTheRoutineResumes) {
  tint->arm();
  // The routine waits half a second: thirty frames.
  EXPECT_EQ(frames(29), 0);
  EXPECT_TRUE(frame());
  EXPECT_EQ(frames(10), 0);
}

// The window backend presents only drawn frames, and any window event draws afresh.
TEST(StillWindowTest, AWindowEventPresentsAStillScreenAgain) {
  auto backend = makeSdlBackend();
  std::string err;
  if (!backend->init(BackendConfig{}, err)) GTEST_SKIP() << "no window: " << err;
  World world;
  world.registerScene("W", [](Scene&) { GameObject::Create("Camera")->AddComponent<Camera>(); });
  ASSERT_TRUE(world.loadSceneNow("W"));
  auto step = [&] {
    backend->pollEvents();
    world.step(1.0 / 60);
    backend->renderAndPresent(world);
  };
  for (int i = 0; i < 5; ++i) step();
  uint64_t before = backend->framesPresented();
  for (int i = 0; i < 10; ++i) step();
  EXPECT_EQ(backend->framesPresented(), before);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&e);
  step();
  EXPECT_EQ(backend->framesPresented(), before + 1);
}

// The window holds the raster workers until its first frame has been drawn.
TEST(StillWindowTest, RasterWorkersStartWithTheSecondFrame) {
  auto backend = makeSdlBackend();
  std::string err;
  if (!backend->init(BackendConfig{}, err)) GTEST_SKIP() << "no window: " << err;
  World world;
  world.registerScene("W", [](Scene&) { GameObject::Create("Camera")->AddComponent<Camera>(); });
  ASSERT_TRUE(world.loadSceneNow("W"));
  AssetCache& cache = AssetCache::get();
  world.step(1.0 / 60);
  backend->renderAndPresent(world);
  cache.prefetchAhead({{"scenes/splash_bg", 1080, 1920}});
  EXPECT_FALSE(cache.backgroundIdle());
  backend->pollEvents();
  ASSERT_TRUE(test_support::waitUntil([&] { return cache.backgroundIdle(); }, [] { return "the splash raster"; }));
  cache.beginFrame();
  EXPECT_FALSE(cache.cachedSizes("scenes/splash_bg").empty());
}

}  // namespace

TEST_F(StillScreenTest, SparklesOverTheStillSceneDrawFromTheLayerCacheAsTheyWouldWhole) {
  sparkles->SetActive(true);
  auto* emitter = sparkles->GetComponent<SparkleEmitter>();
  const uint64_t copiesBefore = RenderSystem::layerCacheStats().copies;
  std::vector<Uint32> shown(static_cast<size_t>(surface->w * surface->h));
  int compared = 0, frameIndex = 0;
  bool same = true;
  ASSERT_TRUE(test_support::waitUntil([&] { return !emitter->isPlaying() || !same; }, [] { return "the sparkle burst"; }, [&] {
    ++frameIndex;
    if (!frame()) return;
    SDL_RenderPresent(renderer);
    std::memcpy(shown.data(), surface->pixels, shown.size() * sizeof(Uint32));
    // The same frame drawn whole, as a screenshot draws it.
    RenderSystem::render(world, renderer, mapping);
    SDL_RenderPresent(renderer);
    const auto* whole = static_cast<const Uint32*>(surface->pixels);
    for (size_t p = 0; p < shown.size() && same; ++p)
      if ((shown[p] & 0xFFFFFF) != (whole[p] & 0xFFFFFF)) {
        ADD_FAILURE() << "frame " << frameIndex << " pixel " << p << ": cached " << std::hex << shown[p]
                      << ", whole " << whole[p];
        same = false;
      }
    ++compared;
  }));
  ASSERT_TRUE(same);
  EXPECT_GT(compared, 20);
  // The background and the panel under the sparkles came from the cache.
  EXPECT_GT(RenderSystem::layerCacheStats().copies, copiesBefore + 10);
  EXPECT_GE(RenderSystem::layerCacheCommands(), LayerCache::kMinCommands);
}

TEST_F(StillScreenTest, SparklesDrawnOverTheLastFrameAloneGiveTheWholeFramesPixels) {
  // A second target draws every frame whole; the first keeps its pixels and takes the damage.
  SDL_Surface* wholeSurface = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* wholeRenderer = SDL_CreateSoftwareRenderer(wholeSurface);
  ASSERT_NE(wholeRenderer, nullptr) << SDL_GetError();
  // SDL's software renderer stretches a clipped copy from other source pixels than a whole one
  // (a GPU's or llvmpipe's sampling does not depend on the clip), so the stretched background
  // stays out: what crosses the damage's edges here is drawn at its own size.
  sprite->gameObject()->SetActive(false);
  RenderSystem::setPartialRedraw(true);
  sparkles->SetActive(true);
  auto* emitter = sparkles->GetComponent<SparkleEmitter>();
  const long long screenArea = static_cast<long long>(surface->w) * surface->h;
  int compared = 0, partial = 0, frameIndex = 0;
  bool same = true;
  const bool ended = test_support::waitUntil([&] { return !emitter->isPlaying() || !same; }, [] { return "the sparkle burst"; }, [&] {
    ++frameIndex;
    if (!frame()) return;
    SDL_RenderPresent(renderer);
    long long drawn = 0;
    for (const SDL_Rect& r : RenderSystem::lastDrawnArea()) drawn += static_cast<long long>(r.w) * r.h;
    partial += drawn < screenArea ? 1 : 0;
    RenderSystem::render(world, wholeRenderer, RenderSystem::letterbox(surface->w, surface->h));
    SDL_RenderPresent(wholeRenderer);
    const auto* shown = static_cast<const Uint32*>(surface->pixels);
    const auto* whole = static_cast<const Uint32*>(wholeSurface->pixels);
    for (int p = 0; p < surface->w * surface->h && same; ++p)
      if ((shown[p] & 0xFFFFFF) != (whole[p] & 0xFFFFFF)) {
        ADD_FAILURE() << "frame " << frameIndex << " pixel " << p << ": partial " << std::hex << shown[p] << ", whole "
                      << whole[p];
        same = false;
      }
    ++compared;
  });
  RenderSystem::setPartialRedraw(false);
  AssetCache::get().releaseRenderer(wholeRenderer);
  SDL_DestroyRenderer(wholeRenderer);
  SDL_FreeSurface(wholeSurface);
  ASSERT_TRUE(ended);
  ASSERT_TRUE(same);
  EXPECT_GT(compared, 20);
  // Most frames drew the sparkles' part of the screen alone.
  EXPECT_GT(partial, compared / 2);
}

TEST_F(StillScreenTest, AnOverlayThatDrawsNothingKeepsTheDamagedRectanglesApart) {
  // Two changes far apart in one frame: an overlay that puts pixels on the screen draws once over
  // a single clip, so the rectangles join; one that draws nothing leaves them as they are.
  RenderSystem::setPartialRedraw(true);
  // Both captions are made first: a new texture draws the next frame whole.
  for (const char* caption : {"Away", "Far"}) {
    text->text = caption;
    frames(2);
  }
  struct Case {
    bool nothing;
    bool joined;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.nothing ? "draws nothing" : "draws");
    overlay.nothing = c.nothing;
    image->color = c.nothing ? Color::rgba(0, 0, 200) : Color::rgba(200, 0, 0);
    text->text = c.nothing ? "Far" : "Away";  // each differs from the caption before it
    const int drawsBefore = overlay.draws;
    ASSERT_TRUE(frame());
    const std::vector<SDL_Rect>& drawn = RenderSystem::lastDrawnArea();
    ASSERT_FALSE(drawn.empty());
    long long area = 0;
    for (const SDL_Rect& r : drawn) area += static_cast<long long>(r.w) * r.h;
    EXPECT_LT(area, static_cast<long long>(surface->w) * surface->h) << "the frame was drawn whole";
    EXPECT_EQ(drawn.size() == 1, c.joined) << drawn.size() << " rectangles";
    // Either way the overlay is drawn once in the frame (a warm-up does its work there).
    EXPECT_EQ(overlay.draws, drawsBefore + 1);
  }
  RenderSystem::setPartialRedraw(false);
}
