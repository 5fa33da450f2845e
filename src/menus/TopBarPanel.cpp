// The main menu's top bar, laid out by the kit: a row of the energy meter and the coin counter
// on the top strip.
#include "menus/TopBarPanel.h"

#include "menus/CoinsDisplay.h"
#include "profile/EnergySystem.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

TopBarHandles buildTopBar(engine::GameObject* canvas) {
  const Style& s = style();
  TopBarHandles h;
  engine::GameObject* root = box(canvas, "TopBar", Place::at(kTop, s.size.topBar, {0, 30}));
  auto* strip = root->AddComponent<engine::Image>();
  strip->sprite = s.sprite.topBar;
  h.root = root;
  // The counters flow from the left; the spend button keeps the right end for itself.
  engine::LayoutGroup* bar = row(root, "Counters", Place::fill({s.gap.loose + 20, 0, s.gap.loose + 20, 0}),
                                 {.spacing = s.gap.loose, .main = engine::LayoutGroup::Align::Start});

  // Energy: the counter's figure is the units; the countdown sits under it in the caption colour.
  CounterHandles energy = counter(bar->gameObject(), "EnergyMeter", Place::sized(s.size.counter), s.sprite.energy,
                                  "10/10");
  energy.amount->gameObject()->name = "EnergyText";
  energy.amount->gameObject()->transform().sizeDelta.y = -s.size.counter.y * 0.4f;
  energy.amount->gameObject()->transform().anchoredPosition.y = -s.size.counter.y * 0.2f;
  auto* timer = box(energy.root, "EnergyTimer", Place::fill({s.size.counter.y * 0.85f, s.size.counter.y * 0.55f, 16, 4}))
                    ->AddComponent<engine::Text>();
  timer->text = "Full";
  timer->fontSize = s.font.caption;
  timer->bold = true;
  timer->color = s.color.caption;
  timer->wrap = false;
  h.energyMeter = energy.root;
  h.energyText = energy.amount;
  h.energyTimer = timer;

  h.coins = coinCounter(bar->gameObject(), "CoinCounter", Place::sized(s.size.counter));
  h.coinAmount = h.coins.amount;

  return h;
}

bool bindTopBar(EnergySystem* energy, const TopBarHandles& bar) {
  return kit::bind(energy, "TopBar", bar, [](EnergySystem& e, const TopBarHandles& b) {
    e.textEnergy = b.energyText;
    e.textTimer = b.energyTimer;
  });
}

bool bindTopBar(CoinsDisplay* coins, const TopBarHandles& bar) {
  return kit::bind(coins, "TopBar", bar, [](CoinsDisplay& c, const TopBarHandles& b) { c.bind(b.coins); });
}

}  // namespace velmora
