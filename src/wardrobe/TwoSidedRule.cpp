/*
 * Compares the sprite names on a left and a right layer with a tapped item and answers with an
 * action, changing nothing itself.
 */
#include "wardrobe/TwoSidedRule.h"

namespace velmora {

namespace {
// An empty item name matches no layer, so a bare layer never counts as wearing it.
bool shows(const engine::SpriteRenderer* r, const std::string& item) { return r && !item.empty() && r->sprite == item; }
bool empty(const engine::SpriteRenderer* r) { return !r || r->sprite.empty(); }
}  // namespace

TwoSidedRule::Tap TwoSidedRule::decide(const engine::SpriteRenderer* left, const engine::SpriteRenderer* right,
                                       const std::string& item) {
  const bool l = shows(left, item), r = shows(right, item);
  if ((!l && !r) || (empty(left) && empty(right))) return Tap::PutOn;
  if (l && r) return Tap::TakeOff;
  // Only one side shows the item, as with left "a", right "b" and item "a".
  return Tap::Nothing;
}

TwoSidedRule::Tap TwoSidedRule::decideLens(const engine::SpriteRenderer* left, const engine::SpriteRenderer* right,
                                           const std::string& item) {
  // Left "b", right "a" and item "a" gives PutOn here, but Nothing in decide.
  if (!shows(left, item) || empty(right)) return Tap::PutOn;
  if (shows(right, item)) return Tap::TakeOff;
  return Tap::Nothing;
}

bool TwoSidedRule::worn(const engine::SpriteRenderer* left, const engine::SpriteRenderer* right,
                        const std::string& item) {
  return shows(left, item) && shows(right, item);
}

}  // namespace velmora
