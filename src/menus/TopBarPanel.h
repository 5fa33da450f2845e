#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"
#include "scenes/kit/CoinCounter.h"

namespace velmora {

class EnergySystem;
class CoinsDisplay;

/// The main menu's top bar: the energy meter (units and countdown) and the coin counter. Energy
/// is spent by the versus start button, not from here.
struct TopBarHandles {
  engine::Weak<engine::GameObject> root;
  /// The object that carries the energy meter (its controller goes here).
  engine::Weak<engine::GameObject> energyMeter;
  engine::Weak<engine::Text> energyText;
  engine::Weak<engine::Text> energyTimer;
  kit::CounterHandles coins;
  engine::Weak<engine::Text> coinAmount;
  KIT_HANDLES(root, energyMeter, energyText, energyTimer, coinAmount)
};

/// Builds the top bar along the top edge of a canvas.
TopBarHandles buildTopBar(engine::GameObject* canvas);
/// Binds the energy meter to the bar's texts, in one checked call.
bool bindTopBar(EnergySystem* energy, const TopBarHandles& bar);
/// Binds the coin display to the bar's coin counter, in one checked call.
bool bindTopBar(CoinsDisplay* coins, const TopBarHandles& bar);

}  // namespace velmora
