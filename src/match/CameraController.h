#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Overlay.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/RegionRasters.h"
#include "engine/ui/SpriteRenderer.h"
#include "match/ModelRig.h"

namespace velmora {

/// The match's camera: while the make-up half of the wardrobe is open it moves in on the
/// player's face and frames it wide enough for the make-up to read, and it moves back out to the
/// full stage for the dressing half, the preview and the reveal. It moves the stage (the models
/// and what is drawn on them); the match screens over the stage stay where they are, and the
/// backdrop, far behind the models, follows only a little of the move and dims.
class CameraController : public engine::Behaviour<CameraController> {
 public:
  static inline engine::ClassInstance<CameraController> _instance;
  /// The registered one; with none registered, the loaded scenes are searched and the one found
  /// is registered.
  static CameraController* instance();

  /// Width the face is framed at in the close-up (ear to ear), in reference pixels.
  static constexpr float kCloseUpFaceWidth = 520;
  float closeUpFaceWidth = kCloseUpFaceWidth;
  /// Where the face's centre sits on the screen in the close-up, in reference pixels: between
  /// the top bar and the wardrobe strip.
  static constexpr engine::Vec2 kCloseUpFocus{540, 760};
  engine::Vec2 closeUpFocus = kCloseUpFocus;
  /// Seconds a move into or out of the close-up takes.
  float moveSeconds = 0.6f;
  /// The share of the camera's zoom the backdrop follows (kept within the step its picture is
  /// rasterized at, so the move never makes the backdrop's big picture again).
  float backdropFollow = 0.04f;
  /// How much darker the backdrop is in the close-up (0: not at all).
  float backdropDim = 0.22f;

  /// The stage it moves, the backdrop and the face it frames; unset ones are found on the
  /// first frame (the stage holding the match's backdrop, the registry's face).
  engine::Weak<engine::GameObject> stage;
  engine::Weak<engine::GameObject> backdrop;
  engine::Weak<engine::SpriteRenderer> face;
  /// A make-up screen of its own (the tutorial level's make-up window): set, the close-up is
  /// wanted while it shows, in place of the match's make-up half.
  engine::Weak<engine::GameObject> closeUpWindow;

  void Awake() override;
  void LateUpdate() override;
  /// Gives back the close-up's parts: they are drawn by this match only.
  void OnDestroy() override;

  /// Whether the camera is in, or moving into, the close-up.
  bool closeUp() const { return wanted_; }
  /// How far the camera is into the close-up: 0 the full stage, 1 the face framed.
  float progress() const { return progress_; }
  /// The camera's zoom now (1: the full stage).
  float zoom() const { return view_.a; }
  /// The face's width on the screen now, in reference pixels (0 without a face).
  float faceWidthOnScreen() const;

  /// A screen point (reference pixels) to the point of the player's model frame drawn there
  /// now, and back: what a finger on the screen touches on the model follows the camera.
  engine::Vec2 screenToModel(engine::Vec2 screen) const;
  engine::Vec2 modelToScreen(engine::Vec2 model) const;

  /// The face's box in the model frame, from the rig's points: ear to ear, as tall as a head.
  static engine::Rect faceBox(const ModelRig& rig = ModelRig::get());
  /// Model-frame pixels to reference pixels in the close-up.
  static float closeUpScale(float faceWidth = kCloseUpFaceWidth, const ModelRig& rig = ModelRig::get());
  /// Where a layer placed at `topLeft` in the model frame is drawn in the close-up: its space to
  /// reference pixels, once the face is framed.
  static engine::Affine closeUpMatrix(engine::Vec2 topLeft, float faceWidth = kCloseUpFaceWidth,
                                      engine::Vec2 focus = kCloseUpFocus,
                                      const ModelRig& rig = ModelRig::get());
  /// What the close-up draws of a figure's layers: the part on the screen of each layer drawn in
  /// parts, the whole picture (reference pixels, for AssetCache::prefetchAhead) of the others.
  struct CloseUpPictures {
    std::vector<engine::RegionRequest> parts;
    std::vector<engine::SpriteRequest> wholes;
  };
  /// What the close-up draws of a model set's layers on a screen (as its layers ask for them
  /// once the camera has settled).
  static CloseUpPictures closeUpPictures(const std::string& modelSet, const engine::ScreenMapping& screen,
                                         const ModelRig& rig = ModelRig::get());
  /// Asks the raster workers now for what the close-up will draw of a model set's layers, so
  /// the close-up is sharp from its first settled frame. Does nothing without background
  /// rasterization (a headless run makes them when it draws them).
  static void askAheadForCloseUp(const std::string& modelSet);

  /// Moves at once to where the camera is heading (the close-up or the full stage).
  void settle();

 private:
  void findParts();
  bool wantsCloseUp() const;
  // The layers the figure shows now, at the close-up's size, asked for ahead of the move.
  void askAheadForLook();
  void apply();
  // Switches off, while the camera is in, the stage's sprites that show nothing (a halo waiting
  // for a win): drawn, if unseen, they would be rasterized at the close-up's size.
  void quietUnseen(bool in);

  bool wanted_ = false;
  float progress_ = 0;
  // The view the stage is drawn through: screen positions of the full stage to what is shown.
  engine::Affine view_;
  engine::Vec2 stageBase_, backdropBase_;
  bool based_ = false;
  std::vector<engine::Weak<engine::SpriteRenderer>> quieted_;
};

}  // namespace velmora
