/*
 * Dresses the computer opponent: one of ten plans picks which pieces she wears, and each piece is
 * a random sprite from the level's pools. Awake fixes the plan and the level number. Start then
 * copies the scene's renderer handles, widens the pools with the level's unlocked items and calls
 * dress, which fills outfit_ and outfitRenderers_ in step and hands the result to the current
 * MatchSession. The random draws come from a shared seeded sequence, so their number and order
 * decide which outfit a seed gives.
 */
#include "match/AIController.h"

#include <algorithm>

#include "catalog/LevelFields.h"
#include "catalog/LevelLibrary.h"
#include "engine/Inspector.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "match/InGameplayUIManager.h"
#include "match/MatchSession.h"
#include "profile/DataController.h"

namespace velmora {

namespace {

// Appends to the pool in place, after its existing entries and in record order. With a pool of {a,
// b} and unlocked records b, c, c, the result is {a, b, c}, so calling it again on the same level
// adds nothing and no added picture becomes likelier through repetition.
template <class R>
void widen(const std::vector<R>& records, std::vector<std::string>& pool) {
  for (const R& r : records) {
    if (r.locked) continue;
    const std::string& picture = r.item;
    // A picture the level names but the content lacks would dress the opponent in nothing.
    if (LevelLibrary::get().spriteMissing(picture)) continue;
    if (std::find(pool.begin(), pool.end(), picture) == pool.end()) pool.push_back(picture);
  }
}

// The draws of each plan, in drawing order.
enum class Draw { Dress, Top, Bottom, Bag, Shoes, Lipstick, Necklace, EyeShadow, Earrings, NosePin };
// The order inside a row matters: dress takes one random value per entry, so reordering a row
// changes what a given seed produces. An out-of-range plan is clamped (-1 reads row 0, 12 reads
// row 9), and the table is static, so the returned reference stays valid.
const std::vector<Draw>& drawsOf(LevelsSO::AIState plan) {
  using D = Draw;
  static const std::vector<Draw> plans[10] = {
      {D::Dress},
      {D::Dress, D::Bag, D::Shoes},
      {D::Dress, D::Bottom, D::Top},
      {D::Dress, D::Shoes, D::Bag, D::Top, D::Bottom},
      {D::Dress, D::Lipstick, D::Necklace},
      {D::Dress, D::Shoes, D::Bag, D::Lipstick, D::EyeShadow},
      {D::Dress, D::Lipstick, D::EyeShadow, D::Earrings},
      {D::Dress, D::Shoes, D::Bag, D::Lipstick, D::EyeShadow, D::Earrings, D::NosePin},
      {D::Dress, D::Lipstick, D::EyeShadow, D::Earrings, D::NosePin, D::Necklace},
      {D::Dress, D::Bag, D::Shoes, D::Lipstick, D::EyeShadow, D::Necklace, D::Earrings, D::NosePin},
  };
  return plans[std::clamp(static_cast<int>(plan), 0, 9)];
}

// These words are the category of each outfit_ piece and what planCategories returns, so both
// sides agree only while they come from here.
const char* drawName(Draw d) {
  switch (d) {
    case Draw::Dress: return "dress";
    case Draw::Top: return "top";
    case Draw::Bottom: return "bottom";
    case Draw::Bag: return "bag";
    case Draw::Shoes: return "shoes";
    case Draw::Lipstick: return "lipstick";
    case Draw::Necklace: return "necklace";
    case Draw::EyeShadow: return "eye shadow";
    case Draw::Earrings: return "earrings";
    case Draw::NosePin: return "nose pin";
  }
  return "";
}

}  // namespace

// Relies on outfit_[i] and outfitRenderers_[i] describing the same draw. The rfind call at
// position 0 is a prefix test: a sprite outside "items/" doesn't count as a worn piece.
std::vector<AIController::Piece> AIController::wornOnStage() const {
  std::vector<Piece> out;
  for (size_t i = 0; i < outfit_.size() && i < outfitRenderers_.size(); ++i) {
    const engine::SpriteRenderer* r = outfitRenderers_[i].get();
    // Shown on stage means the renderer draws once her model steps in: its own object and
    // everything up to the model are switched on (the model itself waits for the reveal).
    bool shown = r && r->enabled() && !r->sprite.empty() && r->sprite.rfind("items/", 0) == 0;
    for (const engine::GameObject* o = r ? r->gameObject() : nullptr; shown && o; o = o->parent()) {
      // Stops before reading the model's own activeSelf, so a model still switched off doesn't
      // hide her pieces. If no ancestor has an Animator, the walk goes up to the root and every
      // object on the way must be on.
      if (o->GetComponent<engine::Animator>()) break;
      shown = o->activeSelf();
    }
    if (shown) out.push_back(outfit_[i]);
  }
  return out;
}

// Takes an int because Draw exists only inside this source file. For the paired pieces one side
// stands for both: the left eye shadow and the right earring, the same sides dress passes to
// drawInto.
AIController::Renderer AIController::rendererOf(int draw) const {
  switch (static_cast<Draw>(draw)) {
    case Draw::Dress: return AIDressRef;
    case Draw::Top: return AITopRef;
    case Draw::Bottom: return AIBottomRef;
    case Draw::Bag: return AIPurseRef;
    case Draw::Shoes: return AIShoesRef;
    case Draw::Lipstick: return AILipstickRef;
    case Draw::Necklace: return AINecklaceRef;
    case Draw::EyeShadow: return AIEyeShadowLeftRef;
    case Draw::Earrings: return AIEarringsRigRef;
    case Draw::NosePin: return AINosePinsRef;
  }
  return {};
}

std::vector<std::string> AIController::planCategories(LevelsSO::AIState plan) {
  std::vector<std::string> out;
  for (Draw d : drawsOf(plan)) out.push_back(drawName(d));
  return out;
}

// The bound of 10 must match the rows in drawsOf. As the table stands the answer is 8, from the
// last plan.
size_t AIController::mostDraws() {
  size_t most = 0;
  for (int i = 0; i < 10; ++i) most = std::max(most, drawsOf(static_cast<LevelsSO::AIState>(i)).size());
  return most;
}

// Changes the level's own pools, and has to run before dress, which draws from them.
void AIController::widenPools(LevelsSO& level) {
  AiItemsAssign& p = level.AiItemsassign;
  widen(level.fullDress, p.dress);
  widen(level.tops, p.top);
  widen(level.bottoms, p.bottom);
  widen(level.shoes, p.shoes);
  widen(level.purse, p.purse);
  widen(level.bracelets, p.bracelets);
  widen(level.headAccessories, p.headAccessories);
  widen(level.scarves, p.scarves);
  widen(level.lipStick, p.lipstick);
  widen(level.earrings, p.earrings);
  widen(level.eyeShadow, p.eyeshadow);
  widen(level.hair, p.hair);
  widen(level.neckLace, p.necklace);
  widen(level.lens, p.lens);
}

// Returns what the renderer wears afterwards, or an empty string without a renderer. The index
// relies on Range leaving out its upper end: a pool of 3 gives 0, 1 or 2.
std::string AIController::drawInto(const std::vector<std::string>& pool, engine::SpriteRenderer* renderer) {
  // An empty pool has nothing to draw; the loader refuses such levels, so this only guards
  // hand-made data. The draw still happens so the sequence of the seeded source is the same.
  const int i = engine::Random::Range(0, static_cast<int>(pool.size()));
  if (pool.empty() || !renderer) return renderer ? renderer->sprite : std::string();
  renderer->sprite = pool[static_cast<size_t>(i)];
  if (renderer->sprite.empty()) renderer->sprite = pool.front();
  return renderer->sprite;
}

void AIController::Awake() {
  references = References::instance.get();
  instance = this;
  InGameplayUIManager* panel = InGameplayUIManager::instance.get();
  inGameUIManager = panel;
  // The result must stay within 0 to 9, since it later indexes kPlanScores without a clamp.
  aistateAssign = static_cast<LevelsSO::AIState>(engine::Random::Range(0, 10));
  // The wardrobe panel woke just before and fixed the level; without one, the profile's choice
  // stands in, checked the same way.
  int level = 0;
  if (panel) {
    level = panel->lvlNum;
  } else {
    DataController* d = DataController::instance();
    level = d ? d->selectedLevels() : 0;
  }
  // A refused level is never played; the opponent dresses from level 0 as the match does.
  lvlNum = LevelLibrary::get().playableOr0(level);
}

void AIController::Start() {
  if (References* r = references.get()) {
    AIDressRef = r->AIDress;
    AITopRef = r->AITop;
    AIBottomRef = r->AIBottom;
    AIPurseRef = r->AIPurse;
    AIShoesRef = r->AIShoes;
    AILipstickRef = r->lipsAI;
    AILensLeftRef = r->AILensLeft;
    AILensRightRef = r->AILensRight;
    AIHairRef = r->AIHairs;
    AIBlushRightRef = r->AIBlushRight;
    AIBlushLeftRef = r->AIBlushLeft;
    AIEyeBrowsRef = r->AIEyebrows;
    AIEyeShadowRightRef = r->AIeyeShadowRight;
    AIEyeShadowLeftRef = r->AIeyeShadowLeft;
    AIEyeLashesRightRef = r->AIeyeLashesRight;
    AIEyeLashesLeftRef = r->AIeyeLashesLeft;
    AIEarringsLeftRef = r->AIEarringLeft;
    AIEarringsRigRef = r->AIEarringRight;
    AINecklaceRef = r->AINecklace;
    AINosePinsRef = r->AINosepin;
  }
  // These come from the handles copied above, so they must be taken after that copy and before
  // dress, which switches both objects off.
  defaultAITop = AITopRef ? AITopRef->gameObject() : nullptr;
  defaultAIBottom = AIBottomRef ? AIBottomRef->gameObject() : nullptr;
  References* r = references.get();
  LevelsSO* level = r ? r->level(lvlNum) : nullptr;
  // Without a level she keeps her scene sprites and outfit_ stays empty, yet the score is still
  // set, because it depends on the plan alone and not on the pieces drawn.
  if (!level) {
    AIScore = kPlanScores[static_cast<int>(aistateAssign)];
    return;
  }
  widenPools(*level);
  dress(*level);
}

void AIController::dress(LevelsSO& level) {
  // drawInto sets only a sprite and never switches an object on. A top or bottom drawn below is
  // therefore still listed in outfit_, while wornOnStage leaves it out for as long as its object
  // stays off.
  if (engine::GameObject* t = defaultAITop.get()) t->SetActive(false);
  if (engine::GameObject* b = defaultAIBottom.get()) b->SetActive(false);
  const AiItemsAssign& p = level.AiItemsassign;
  outfit_.clear();
  outfitRenderers_.clear();
  for (Draw d : drawsOf(aistateAssign)) {
    std::string s;
    // Pushed once per draw, matching the outfit_ push at the end of the loop, even when the handle
    // is empty.
    outfitRenderers_.push_back(rendererOf(static_cast<int>(d)));
    switch (d) {
      case Draw::Dress: s = drawInto(p.dress, AIDressRef); break;
      case Draw::Top: s = drawInto(p.top, AITopRef); break;
      case Draw::Bottom: s = drawInto(p.bottom, AIBottomRef); break;
      case Draw::Bag: s = drawInto(p.purse, AIPurseRef); break;
      case Draw::Shoes: s = drawInto(p.shoes, AIShoesRef); break;
      case Draw::Lipstick: s = drawInto(p.lipstick, AILipstickRef); break;
      case Draw::Necklace: s = drawInto(p.necklace, AINecklaceRef); break;
      case Draw::EyeShadow:
        s = drawInto(p.eyeshadow, AIEyeShadowLeftRef);
        // Copies the left side's sprite instead of drawing again, so the pair matches and uses up
        // a single random value. The earrings do the same from right to left.
        if (engine::SpriteRenderer* right = AIEyeShadowRightRef.get()) right->sprite = s;
        break;
      case Draw::Earrings:
        s = drawInto(p.earrings, AIEarringsRigRef);
        if (engine::SpriteRenderer* left = AIEarringsLeftRef.get()) left->sprite = s;
        break;
      case Draw::NosePin: s = drawInto(p.nosepins, AINosePinsRef); break;
    }
    outfit_.push_back({drawName(d), s});
  }
  AIScore = kPlanScores[static_cast<int>(aistateAssign)];
  if (MatchSession* session = MatchSession::current()) {
    // The session gets its own copy of every drawn piece, including those wornOnStage would filter
    // out.
    std::vector<MatchSession::RivalPiece> pieces;
    for (const Piece& p : outfit_) pieces.push_back({p.category, p.sprite});
    session->setRivalPlan(aistateAssign, std::move(pieces), AIScore);
  }
}

}  // namespace velmora

using velmora::AIController;

ENGINE_INSPECT(AIController) {
  cls.field("AIScore", &AIController::AIScore)
      .field("AIDressRef", &AIController::AIDressRef)
      .field("AITopRef", &AIController::AITopRef)
      .field("AIBottomRef", &AIController::AIBottomRef)
      .field("AIPurseRef", &AIController::AIPurseRef)
      .field("AIShoesRef", &AIController::AIShoesRef)
      .field("AILipstickRef", &AIController::AILipstickRef)
      .field("AILensLeftRef", &AIController::AILensLeftRef)
      .field("AILensRightRef", &AIController::AILensRightRef)
      .field("AIHairRef", &AIController::AIHairRef)
      .field("AIBlushRightRef", &AIController::AIBlushRightRef)
      .field("AIBlushLeftRef", &AIController::AIBlushLeftRef)
      .field("AIEyeBrowsRef", &AIController::AIEyeBrowsRef)
      .field("AIEyeShadowRightRef", &AIController::AIEyeShadowRightRef)
      .field("AIEyeShadowLeftRef", &AIController::AIEyeShadowLeftRef)
      .field("AIEyeLashesRightRef", &AIController::AIEyeLashesRightRef)
      .field("AIEyeLashesLeftRef", &AIController::AIEyeLashesLeftRef)
      .field("AIEarringsLeftRef", &AIController::AIEarringsLeftRef)
      .field("AIEarringsRigRef", &AIController::AIEarringsRigRef)
      .field("AINecklaceRef", &AIController::AINecklaceRef)
      .field("defaultAITop", &AIController::defaultAITop)
      .field("defaultAIBottom", &AIController::defaultAIBottom)
      .field("references", &AIController::references)
      .property("aistateAssign", [](AIController& a) { return a.plan(); })
      .property("lvlNum", [](AIController& a) { return a.level(); });
}
