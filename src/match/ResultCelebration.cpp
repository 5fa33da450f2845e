#include "match/ResultCelebration.h"

#include <algorithm>

#include "audio/MomentSounds.h"
#include "engine/Inspector.h"
#include "match/GameController.h"
#include "match/MatchStyle.h"
#include "match/ScoreCard.h"
#include "profile/DataController.h"
#include "profile/LevelUnlocks.h"
#include "profile/Prefs.h"

namespace velmora {

namespace {

// The ribbon of the kit's panel rises above its frame; the card's top is the ribbon's.
float topWithRibbon(const engine::GameObject* frame) {
  float top = frame->transform().worldRect().y;
  for (const auto& c : frame->children()) top = std::min(top, c->transform().worldRect().y);
  return top;
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

engine::GameObject* ResultCelebration::winnerFace() const {
  GameController* match = GameController::instance();
  if (!match) return nullptr;
  engine::SpriteRenderer* face = (won ? match->_face : match->_faceAI).get();
  return face ? face->gameObject() : nullptr;
}

float ResultCelebration::cardTop() const {
  const engine::GameObject* c = card.get();
  return c ? topWithRibbon(c) : 0;
}

float ResultCelebration::winnerFaceBottom() const {
  const engine::GameObject* face = winnerFace();
  if (!face) return 0;
  const engine::Rect r = face->transform().worldRect();
  return r.y + r.h;
}

bool ResultCelebration::winnerInView() const {
  const engine::GameObject* face = winnerFace();
  const engine::GameObject* c = card.get();
  if (!face || !c) return false;
  // Every layer of a figure shares the figure's frame: its upper part is her head, her top and
  // what she holds, which must stay clear of the card.
  engine::Rect look = face->transform().worldRect();
  look.h *= kUpperLook;
  return !overlaps(look, c->transform().worldRect()) && look.y + look.h <= cardTop();
}

bool ResultCelebration::confettiOnWinner() const {
  const engine::GameObject* face = winnerFace();
  const engine::GameObject* fx = confetti.get();
  if (!face || !fx || !fx->activeInHierarchy()) return false;
  // The head is the top tenth of her frame.
  const engine::Rect f = face->transform().worldRect();
  return fx->transform().worldRect().contains({f.x + f.w / 2, f.y + f.h * 0.1f});
}

void ResultCelebration::OnEnable() {
  instance = this;
  GameController* match = GameController::instance();
  if (engine::Text* t = totals.get(); t && match) {
    DataController* d = DataController::instance();
    const std::string rival = d ? d->selectedAIName() : prefs().GetString("selectedAIName", "Rival");
    t->text = "You " + std::to_string(match->GirlScore) + "  -  " + std::to_string(match->AIScore) + " " + rival;
  }
  // The confetti falls over the winner's head wherever her pose left her; the panel is placed
  // from the top of the screen, so its own top is where the panel's entrance ends.
  engine::GameObject* fx = confetti.get();
  if (const engine::GameObject* face = winnerFace(); fx && face) {
    const engine::Rect f = face->transform().worldRect();
    const float panelTop = matchStyle().place.resultCard;
    fx->transform().anchoredPosition = {f.x + f.w / 2 - 540.0f, f.y - panelTop};
  }
  // The result card takes the score card's place; the card under it would only show through
  // the frame's rounded corners.
  if (ScoreCard* scores = ScoreCard::instance.get()) scores->gameObject()->SetActive(false);
  if (fx) {
    // Switching it off and on starts the burst over from its first sparkle.
    fx->SetActive(false);
    fx->SetActive(true);
  }
  if (!won) return;
  MomentSounds::play(Moment::Applause);
  // The win writes the key that opens the next level; it sounds only when that key is new.
  const ScoreCard* card = ScoreCard::instance.get();
  if (match && card && !card->nextLevelWasOpen() && prefs().HasKey(LevelUnlocks::keyForWin(match->currentLevel())))
    MomentSounds::play(Moment::Unlock);
}

}  // namespace velmora

using velmora::ResultCelebration;

ENGINE_INSPECT(ResultCelebration) {
  cls.field("won", &ResultCelebration::won)
      .field("confetti", &ResultCelebration::confetti)
      .field("card", &ResultCelebration::card)
      .field("totals", &ResultCelebration::totals)
      .property("cardTop", [](ResultCelebration& c) { return c.cardTop(); })
      .property("winnerFaceBottom", [](ResultCelebration& c) { return c.winnerFaceBottom(); })
      .property("winnerInView", [](ResultCelebration& c) { return c.winnerInView(); })
      .property("confettiOnWinner", [](ResultCelebration& c) { return c.confettiOnWinner(); });
}
