/*
 * Runs rounds of a picture-matching game. The board's handles are copied in by bind, Start deals
 * the first round, and each tap comes back through choose, which compares the tapped index with
 * the stored answer. Dealing needs the choices already bound: with none, deal returns without
 * touching anything. Score and answer are the state carried from one tap to the next.
 */
#include "freemode/StyleMatchGame.h"

#include <algorithm>

#include "engine/Inspector.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "freemode/StyleMatchPanel.h"
#include "freemode/soundManager.h"

namespace velmora::freemode {

void StyleMatchGame::bind(const StyleMatchHandles& h) {
  target = h.target;
  choices = h.choices;
  scoreText = h.score;
}

void StyleMatchGame::Start() { deal(); }

void StyleMatchGame::deal() {
  // Too few items to fill every choice leaves the current pictures and answer as they are.
  if (items.size() < choices.size() || choices.empty()) return;
  // Three different pieces; one of them is the one to find.
  std::vector<std::string> pool = items;
  std::vector<std::string> picked;
  for (size_t i = 0; i < choices.size(); ++i) {
    // Relies on Range leaving out its upper bound: with 5 pieces left the index must be 0 to 4.
    const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
    picked.push_back(pool[static_cast<size_t>(at)]);
    // A drawn entry leaves the pool so it can't be drawn twice; items must hold no repeats for the
    // choices to differ.
    pool.erase(pool.begin() + at);
  }
  answer = engine::Random::Range(0, static_cast<int>(picked.size()));
  for (size_t i = 0; i < choices.size(); ++i)
    if (auto* img = choices[i].get()) img->sprite = picked[i];
  if (auto* img = target.get()) img->sprite = picked[static_cast<size_t>(answer)];
}

// A wrong tap changes neither the score nor the round, so the player can try again.
void StyleMatchGame::choose(int index) {
  if (index == answer) {
    ++score;
    soundManager::play(&soundManager::chapterUnlock);
    deal();
  } else {
    soundManager::play(&soundManager::backButtonClick);
  }
  if (auto* t = scoreText.get()) t->text = "Score " + std::to_string(score);
}

void StyleMatchGame::back() {
  soundManager::play(&soundManager::backButtonClick);
  engine::World::current().LoadScene(0);
}

}  // namespace velmora::freemode

using velmora::freemode::StyleMatchGame;
// The board's buttons reach choose and back through these names, so they must match the strings
// used in the panel.
ENGINE_INSPECT(StyleMatchGame) {
  cls.field("items", &StyleMatchGame::items)
      .field("target", &StyleMatchGame::target).required()
      .field("choices", &StyleMatchGame::choices).required()
      .field("scoreText", &StyleMatchGame::scoreText).required()
      .field("score", &StyleMatchGame::score)
      .field("answer", &StyleMatchGame::answer)
      .op("choose", &StyleMatchGame::choose)
      .op("deal", &StyleMatchGame::deal)
      .op("back", &StyleMatchGame::back);
}
