#pragma once
#include "engine/Component.h"
#include "engine/ui/Text.h"
#include "scenes/kit/CoinCounter.h"

namespace velmora {

/// Shows the player's coin balance in a counter and follows every change of it.
class CoinsDisplay : public engine::Behaviour<CoinsDisplay> {
 public:
  /// The counter's figure.
  engine::Weak<engine::Text> amount;

  /// Takes the figure of a kit counter.
  void bind(const kit::CounterHandles& counter) { amount = counter.amount; }
  /// Writes the current balance into the figure.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmora
