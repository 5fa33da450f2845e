#pragma once
#include <memory>
#include <string>
#include <vector>

#include "catalog/CategoryTraits.h"
#include "catalog/LevelData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/ui/SpriteRenderer.h"

namespace velmora {

/// The match scene's binding registry of one model set: every renderer, particle effect, brush,
/// animator, default sprite and start-up object the match components reach, and the level array.
/// The first one created registers as the class-wide instance and starts the match by activating
/// its start-up objects in order.
class References : public engine::Behaviour<References> {
 public:
  using Renderer = engine::Weak<engine::SpriteRenderer>;
  using Object = engine::Weak<engine::GameObject>;

  static inline engine::ClassInstance<References> instance;

  // The player model's defaults.
  Object defaultTop, defaultBottom;
  std::string lensDefault;

  // The player model's worn-item renderers and their particle effects.
  Renderer dressReference;
  Object dressParticles;
  Renderer topReference;
  Object topParticles;
  Renderer bottomReference;
  Object bottomParticles;
  Renderer shoesReferences;
  Object shoes1Particles, shoes2Particles;
  Renderer purseReference;
  Object purseParticles;
  Renderer hatReference;
  Renderer braceletReference;
  Object braceletParticles;
  Renderer locketReference;
  Renderer headAccessoryReference;
  Object headAcessoriesParticles;
  Renderer scarfReference;
  Object scarfParticles;
  Renderer lipStickReference;
  Object lipstickParticles;
  Renderer blush1Reference, blush2Reference;
  Object blush1Particles, blush2Particles;
  Renderer earrings1Reference, earrings2Reference;
  Object earrings1Particles, earring2Particles;
  Renderer eyebrowsReference;
  Renderer eyelashes1Reference, eyelashes2Reference;
  Renderer eyeshadow1Reference, eyeshadow2Reference;
  Renderer hairReference, defaultHairReference;
  Renderer necklaceReference;
  Object necklaceParticles;
  Renderer nosepinsReference;
  Object nosepinParticles;
  Renderer lens1Reference, lens2Reference;

  // Make-up defaults restored by undo and reset.
  std::string defaulteyebrowSprite, defaultEyeLashes, defaultLipstick, defaultEyeShadow;

  // Make-up brushes.
  Object MascaraBrush, LipstickBrush, EyeshadowBrush;

  // Animators.
  engine::Weak<engine::Animator> CanvasAnimatorForBrushes, GirlAnimator, AIAnimator;

  // The player model's base renderers.
  Renderer body, face, eyebrows, hairs, lips, lipsNew, closedEye1, closedEye2;

  // The opponent model's base renderers.
  Renderer bodyAI, faceAI, eyebrowsAI, hairsAI, lipsAI;

  // The opponent's worn-item renderers.
  Renderer AIDress, AITop, AIBottom, AIPurse, AIShoes, AILipstick, AIeyeShadowLeft, AIeyeShadowRight,
      AIeyeLashesLeft, AIeyeLashesRight, AILensLeft, AILensRight, AIHairs, AIBlushLeft, AIBlushRight, AIEyebrows,
      AIEarringLeft, AIEarringRight, AINecklace, AINosepin;

  // Start-up objects, activated in this order when the registry starts.
  Object gameController, inGameUI, aiController, generalBtn, makeupSalon;

  /// Every level asset, in level order (the run's shared records).
  std::shared_ptr<std::vector<LevelsSO>> levels;
  /// The level at a position, or null outside the array.
  LevelsSO* level(int position) const;

  /// The player model's renderer of a layer (an empty handle for None).
  const Renderer& layer(ModelLayer l) const;
  /// The player model's effect object (an empty handle for None).
  const Object& effect(ModelEffect e) const;
  /// The sprite of the model's own look ("" for None).
  const std::string& ownLook(OwnLook o) const;
  /// A make-up brush object (an empty handle for None).
  const Object& brush(Brush b) const;
  /// The registered field name of a layer, an effect or a brush ("topReference").
  static std::string_view nameOf(ModelLayer l);
  static std::string_view nameOf(ModelEffect e);
  static std::string_view nameOf(Brush b);

  /// Registers (when none is registered) and activates the start-up objects in order.
  void Awake() override;
};

}  // namespace velmora
