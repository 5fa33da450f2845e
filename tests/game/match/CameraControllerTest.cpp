// The match camera: the make-up close-up, the moves between the halves, and where a point of the
// screen lands on the model while the camera has moved.
#include "match/CameraController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "match/InGameplayUIManager.h"
#include "game/match/MatchFixture.h"
#include "match/References.h"
#include "match/StageBackdrop.h"
#include "match/DerivedLayerRenderer.h"

using namespace velmora;

namespace {

class CameraControllerTest : public MatchFixture {
 protected:
  void SetUp() override {
    startMatch();
    seconds(1);
    camera = CameraController::instance();
    wardrobe = InGameplayUIManager::instance.get();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(wardrobe, nullptr);
  }
  // The lips' point of the rig, where the camera draws it now.
  engine::Vec2 lipsOnScreen() const { return camera->modelToScreen(ModelRig::get().point("lips")); }

  CameraController* camera = nullptr;
  InGameplayUIManager* wardrobe = nullptr;
};

TEST_F(CameraControllerTest, TheMakeUpHalfFramesTheFaceWideAndTheDressingHalfShowsTheWholeFigure) {
  const float dressingWidth = camera->faceWidthOnScreen();
  EXPECT_FLOAT_EQ(camera->zoom(), 1.0f);
  EXPECT_LT(dressingWidth, 300.0f);

  wardrobe->OnMakeUpClick();
  // The move is gradual: the face grows a little each frame, never in one jump, and never past
  // the close-up.
  float last = camera->faceWidthOnScreen();
  int grew = 0;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    const float w = camera->faceWidthOnScreen();
    EXPECT_GE(w, last - 0.5f) << "frame " << i;
    EXPECT_LT(w - last, 60.0f) << "frame " << i;
    EXPECT_LE(w, camera->closeUpFaceWidth + 0.5f) << "frame " << i;
    grew += w > last + 0.5f;
    last = w;
  }
  EXPECT_GT(grew, 20);
  EXPECT_FLOAT_EQ(camera->progress(), 1.0f);
  EXPECT_GE(camera->faceWidthOnScreen(), 500.0f);
  // The face sits between the top bar and the wardrobe strip, the lips above the strip.
  EXPECT_NEAR(camera->modelToScreen({500, CameraController::faceBox().y + CameraController::faceBox().h / 2}).y,
              camera->closeUpFocus.y, 1.0f);
  EXPECT_LT(lipsOnScreen().y, 1300.0f);
  // The backdrop, far behind, barely moves and dims.
  auto* backdrop = engine::World::current().FindObjectOfType<StageBackdrop>();
  ASSERT_NE(backdrop, nullptr);
  const engine::Affine bg = backdrop->gameObject()->transform().worldMatrix();
  EXPECT_LT(bg.a, 1.05f);
  EXPECT_GT(backdrop->shade(), 0.1f);

  wardrobe->OnDressUpClick();
  seconds(1);
  EXPECT_FLOAT_EQ(camera->zoom(), 1.0f);
  EXPECT_FLOAT_EQ(camera->progress(), 0.0f);
  EXPECT_NEAR(camera->faceWidthOnScreen(), dressingWidth, 0.5f);
  EXPECT_FLOAT_EQ(backdrop->shade(), 0.0f);
  const engine::Affine stage = camera->stage->transform().worldMatrix();
  EXPECT_FLOAT_EQ(stage.a, 1.0f);
  EXPECT_NEAR(stage.tx, 540.0f, 0.01f);
  EXPECT_NEAR(stage.ty, 960.0f, 0.01f);
}

TEST_F(CameraControllerTest, ThePreviewAndTheRevealShowTheWholeFigureAndBackFromThePreviewTheFaceIsFramedAgain) {
  wardrobe->OnMakeUpClick();
  seconds(1);
  ASSERT_GE(camera->faceWidthOnScreen(), 500.0f);
  match().ShowPreviewPanel();
  seconds(1);
  EXPECT_FLOAT_EQ(camera->zoom(), 1.0f);
  match().hidePreviewPanel();
  seconds(1);
  EXPECT_GE(camera->faceWidthOnScreen(), 500.0f);
  match().ShowPreviewPanel();
  seconds(0.2);
  match().showSubmitPanel();
  seconds(1);
  EXPECT_FALSE(camera->closeUp());
  EXPECT_FLOAT_EQ(camera->zoom(), 1.0f);
}

TEST_F(CameraControllerTest, APointOfTheScreenLandsOnTheSamePointOfTheModelWhateverTheCameraDoes) {
  const ModelRig& rig = ModelRig::get();
  const engine::Vec2 lips = rig.point("lips"), eye = rig.point("eyeLeft");
  auto check = [&](const char* when, float modelToScreenScale) {
    for (engine::Vec2 p : {lips, eye, rig.point("neck")}) {
      const engine::Vec2 back = camera->screenToModel(camera->modelToScreen(p));
      EXPECT_NEAR(back.x, p.x, 0.01f) << when;
      EXPECT_NEAR(back.y, p.y, 0.01f) << when;
    }
    const engine::Vec2 a = camera->modelToScreen(lips), b = camera->modelToScreen(eye);
    EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), std::hypot(lips.x - eye.x, lips.y - eye.y) * modelToScreenScale, 0.5f)
        << when;
    // The lipstick brush is drawn with the model: its tip, mapped back, is on the lips wherever
    // the camera is.
    References* refs = References::instance.get();
    ASSERT_NE(refs, nullptr);
    engine::GameObject* brush = refs->LipstickBrush.get();
    ASSERT_NE(brush, nullptr);
    brush->SetActive(true);
    refs->CanvasAnimatorForBrushes->Play("ApplyLipstick", 0, 0.3f);
    frames(1);
    const engine::Rect r = brush->transform().rect();
    const engine::Vec2 tipOnScreen = brush->transform().worldMatrix().apply({r.x + r.w * 0.2f, r.y + r.h * 0.8f});
    const engine::Vec2 tip = camera->screenToModel(tipOnScreen);
    EXPECT_LT(std::hypot(tip.x - lips.x, tip.y - lips.y), 60.0f) << when << ": the tip touches " << tip.x << ", " << tip.y;
    brush->SetActive(false);
  };
  const float full = camera->faceWidthOnScreen() / CameraController::faceBox().w;
  check("dressing", full);
  wardrobe->OnMakeUpClick();
  seconds(1);
  check("close-up", CameraController::closeUpScale(camera->closeUpFaceWidth));
  // Mid-move too: a tap never lands off what is drawn under it.
  wardrobe->OnDressUpClick();
  frames(15);
  ASSERT_GT(camera->progress(), 0.0f);
  ASSERT_LT(camera->progress(), 1.0f);
  check("moving", camera->faceWidthOnScreen() / CameraController::faceBox().w);
}

TEST_F(CameraControllerTest, WhatIsAskedForAheadIsWhatTheSettledCloseUpDraws) {
  wardrobe->OnMakeUpClick();
  seconds(1.5);
  ASSERT_FLOAT_EQ(camera->progress(), 1.0f);
  References* refs = References::instance.get();
  ASSERT_NE(refs, nullptr);
  engine::GameObject* figure = refs->face->gameObject()->parent();
  struct Screen {
    int w, h;
  };
  for (const Screen sc : {Screen{540, 960}, Screen{1080, 1920}}) {
    const engine::ScreenMapping screen = engine::RenderSystem::letterbox(sc.w, sc.h);
    const CameraController::CloseUpPictures ahead = CameraController::closeUpPictures("model1", screen);
    int parts = 0, wholes = 0;
    for (const auto& child : figure->children()) {
      auto* r = child->GetComponent<DerivedLayerRenderer>();
      engine::Vec2 size;
      if (!r || r->sprite.empty() || !child->activeInHierarchy() || !engine::AssetCache::get().spriteSize(r->sprite, size))
        continue;
      // What the layer draws as it is placed now, decided as its draw decides it.
      const engine::Rect rect = child->transform().rect();
      const engine::Affine m = child->transform().worldMatrix();
      const float q = engine::quantizeScale(std::hypot(m.a, m.b));
      if (DerivedLayerRenderer::drawnInParts(rect.w * q * screen.scale, rect.h * q * screen.scale, screen)) {
        const engine::RegionRequest drawn = DerivedLayerRenderer::partFor(r->sprite, size, rect, r->flipX, m, screen.scale);
        if (drawn.region.w <= 0) continue;
        ++parts;
        // On the screen the part is at most a screen of pixels and a grid cell (32 units) at each edge.
        EXPECT_LE(drawn.pixelWidth, sc.w + 2 * 32 * 2.5f * screen.scale) << child->name;
        EXPECT_LE(drawn.pixelHeight, sc.h + 2 * 32 * 2.5f * screen.scale) << child->name;
        EXPECT_NE(std::find(ahead.parts.begin(), ahead.parts.end(), drawn), ahead.parts.end())
            << child->name << " at " << sc.w;
      } else {
        ++wholes;
        const bool asked = std::any_of(ahead.wholes.begin(), ahead.wholes.end(), [&](const engine::SpriteRequest& w) {
          return w.id == r->sprite && std::fabs(w.pixelWidth - rect.w * q) < 0.5f;
        });
        EXPECT_TRUE(asked) << child->name << " at " << sc.w;
      }
    }
    // The big layers (face, body, hair, the default top) in parts; the eyes' pieces whole.
    EXPECT_GT(parts, 5) << sc.w;
    EXPECT_GT(wholes, 5) << sc.w;
  }
}

}  // namespace
