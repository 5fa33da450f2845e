#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/LevelData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/ui/SpriteRenderer.h"
#include "match/References.h"

namespace velmora {

/// The computer opponent: draws one of ten outfit plans when created, widens the level's pools
/// with its unlocked items, dresses the opponent model by the plan and fixes its score.
class AIController : public engine::Behaviour<AIController> {
 public:
  /// Her layers are renderers as the scene bindings' are.
  using Renderer = References::Renderer;
  static inline engine::ClassInstance<AIController> instance;

  int32_t AIScore = 0;
  Renderer AIDressRef, AITopRef, AIBottomRef, AIPurseRef, AIShoesRef;
  Renderer AILipstickRef;
  Renderer AILensLeftRef, AILensRightRef, AIHairRef, AIBlushRightRef, AIBlushLeftRef, AIEyeBrowsRef;
  Renderer AIEyeShadowRightRef, AIEyeShadowLeftRef;
  Renderer AIEyeLashesRightRef, AIEyeLashesLeftRef;
  Renderer AIEarringsLeftRef, AIEarringsRigRef;
  Renderer AINecklaceRef;
  engine::Weak<engine::GameObject> defaultAITop, defaultAIBottom;
  engine::Weak<References> references;

  /// The fixed score of each plan, by plan value.
  static constexpr int32_t kPlanScores[10] = {47, 72, 45, 95, 102, 155, 123, 205, 177, 215};

  /// One piece of the opponent's outfit: its category and the picture put on.
  struct Piece {
    std::string category;
    std::string sprite;
  };
  /// What the plan put on, in drawing order (empty before the set-up step).
  const std::vector<Piece>& outfit() const { return outfit_; }
  /// The pieces of the outfit the audience sees on her: drawn onto a renderer that is shown
  /// (the plans' tops and bottoms go onto hidden objects) with an item picture, in drawing order.
  std::vector<Piece> wornOnStage() const;
  /// The category names of a plan's draws, in drawing order.
  static std::vector<std::string> planCategories(LevelsSO::AIState plan);
  /// The most pieces any plan draws (the room a card showing her outfit needs).
  static size_t mostDraws();

  /// The plan drawn for this match.
  LevelsSO::AIState plan() const { return aistateAssign; }
  /// The level whose pools the opponent dresses from.
  int level() const { return lvlNum; }
  /// Appends the level's unlocked item pictures missing from its pools (fourteen categories).
  static void widenPools(LevelsSO& level);
  /// Puts a random entry of `pool` on the renderer, or the pool's first entry when the one drawn
  /// is empty; an empty pool leaves the renderer as it is. Returns the picture put on.
  static std::string drawInto(const std::vector<std::string>& pool, engine::SpriteRenderer* renderer);

  void Awake() override;
  void Start() override;

 private:
  void dress(LevelsSO& level);
  /// The renderer a draw (a value of the plans' draw list) puts its picture on.
  Renderer rendererOf(int draw) const;

  int32_t lvlNum = 0;
  Renderer AINosePinsRef;
  LevelsSO::AIState aistateAssign = LevelsSO::AIState::onlyFullDress;
  engine::Weak<engine::Component> inGameUIManager;
  std::vector<Piece> outfit_;
  /// The renderer each piece of outfit_ went onto, by position.
  std::vector<Renderer> outfitRenderers_;
};

}  // namespace velmora
