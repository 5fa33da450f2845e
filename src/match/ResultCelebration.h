#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace velmora {

/// Celebrates the result when its panel shows: a crown and confetti over the winning model, both totals on
/// the card, applause for a win and the unlock sound when the win opened the next level. It
/// also tells the console where the card stands against the winner, so a check can see that
/// the winning look stays in view.
class ResultCelebration : public engine::Behaviour<ResultCelebration> {
 public:
  /// The celebration of the result panel shown last.
  static inline engine::ClassInstance<ResultCelebration> instance;

  /// Whether this is the win panel's (the player won) or the lose panel's (the rival won).
  bool won = true;
  /// The crown and confetti over the winner, the card's frame and the line with both totals.
  engine::Weak<engine::GameObject> confetti;
  engine::Weak<engine::GameObject> card;
  engine::Weak<engine::Text> totals;

  /// The top edge of the card (with its ribbon) on screen, in reference pixels.
  float cardTop() const;
  /// The bottom edge of the winner's face on screen, in reference pixels (0 without a winner).
  float winnerFaceBottom() const;
  /// Whether the card leaves the winner's face and upper body in view.
  bool winnerInView() const;
  /// Whether the confetti falls over the winner's face.
  bool confettiOnWinner() const;

  void OnEnable() override;

  /// The share of a figure's frame, from its top, that is her look's upper part.
  static constexpr float kUpperLook = 0.4f;

 private:
  engine::GameObject* winnerFace() const;
};

}  // namespace velmora
