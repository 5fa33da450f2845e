#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Image.h"

namespace velmora::freemode {

/// Puts make-up, lenses, hair, nose pins and bags chosen from the lists on the model (value:
/// position in the list + 1; 0 takes the item off). Make-up starts its routine on the face.
class listSubCategoryManager : public engine::Behaviour<listSubCategoryManager> {
 public:
  static inline engine::ClassInstance<listSubCategoryManager> instance;
  using Layer = engine::Weak<engine::Image>;
  using Obj = engine::Weak<engine::GameObject>;
  using Sprites = std::vector<std::string>;

  Layer lensLeft, lensRight, nosepin, bag, hairs, eyebrows, eyeShadow, lashes, liner, contour, blush, lipstick,
      foundation, foundationBody, closedEyeShadow, eyeBrowDefault;
  Obj nosepinShine, bagShine;
  Obj hairsDefault;
  Obj lipstickBg, lipstickDrag, foundationDrag, blushDrag, contourDrag, linerDrag, lashesDrag, eyeShadowDrag,
      eyeBrowDrag, buttonLock2;
  Sprites lensSprite, nosepinSprite, bagSprite, hairsSprite, dragLipstickSprite, dragFoundationSprite,
      dragFoundationBodySprite;
  std::string defaultlens;
  std::string defaultClosedEyeShadowSprite;

  void lipstick1(int value);
  void eyeLiners1(int value);
  void eyeShadow1(int value);
  void eyeLashes1(int value);
  void eyeBrows1(int value);
  void blush1(int value);
  void contour1(int value);
  void foundation1(int value);
  void lens1(int value);
  void hairs1(int value);
  void nosepins1(int value);
  void bags1(int value);

  void Awake() override;

 private:
  void startTool(const Obj& tool, const char* kind, const char* key, int value);
  void stopTool(const Obj& tool, const char* key, const Layer& layer);
};

}  // namespace velmora::freemode
