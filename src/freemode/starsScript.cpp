/*
 * Rates the finished look from one to three stars by reading which worn-item preferences are
 * nonzero, and puts the reasons into words. OnEnable draws the result, so a look changed while the
 * stars are showing is not rated again until the next enable. Nothing is cached: rate and explain
 * read the preferences on each call.
 */
#include "freemode/starsScript.h"

#include "engine/Inspector.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

namespace {
bool worn(const char* key) { return prefs().GetInt(key, 0) != 0; }

// The pieces the third star asks for, with the words a player reads.
struct Piece {
  const char* key;
  const char* name;
};
// These keys must match the list in rate(); otherwise the text could name needs that do not agree
// with the stars.
constexpr Piece kAccessories[] = {{"foundation", "foundation"}, {"lipstick", "lipstick"}, {"eyeShadow", "eye shadow"},
                                  {"lens", "lenses"},           {"eyeBrows", "brows"},    {"hairs", "hair"},
                                  {"earrings", "earrings"},     {"necklaces", "necklace"}, {"nosepin", "nose pin"}};
}  // namespace

std::string starsScript::explain() {
  const int full = rate();
  std::string out = "Star 1: the look is finished";
  out += full >= 2 ? "\nStar 2: she wears what you picked" : "\nStar 2: put on any outfit, shoes or make-up";
  if (full >= 3) return out + "\nStar 3: dressed from head to toe";
  std::string missing;
  int count = 0;
  const bool dressed = worn("dresses") || (worn("defaultShirt") && worn("defaultPant"));
  auto need = [&](const char* what) {
    // Three names are enough to act on; the rest are counted.
    if (count++ < 3) missing += (missing.empty() ? "" : ", ") + std::string(what);
  };
  if (!dressed) need("an outfit");
  if (!worn("shoes")) need("shoes");
  for (const Piece& p : kAccessories)
    if (!worn(p.key)) need(p.name);
  if (count > 3) missing += " and " + std::to_string(count - 3) + " more";
  return out + "\nStar 3: still needs " + missing;
}

int starsScript::rate() {
  const char* accessories[] = {"foundation", "lipstick", "eyeShadow", "lens", "eyeBrows",
                               "hairs",      "earrings", "necklaces", "nosepin"};
  bool all = true;
  for (const char* k : accessories) all = all && worn(k);
  // A dress alone counts as an outfit, while the shirt and pant count only together. explain()
  // repeats this test, so change both.
  const bool dressed = worn("dresses") || (worn("defaultShirt") && worn("defaultPant"));
  if (all && dressed && worn("shoes")) return 3;
  bool any = false;
  for (const char* k : accessories) any = any || worn(k);
  // One half of an outfit is enough here: with only defaultShirt set, the look earns 2.
  for (const char* k : {"dresses", "defaultShirt", "defaultPant", "shoes"}) any = any || worn(k);
  return any ? 2 : 1;
}

void starsScript::OnEnable() {
  const int full = rate();
  // With a rating of 2 and three images, positions 0 and 1 get the full sprite and position 2 the
  // empty one.
  for (size_t i = 0; i < stars.size(); ++i)
    if (auto* img = stars[i].get())
      img->sprite = starsSprite.size() >= 2 ? starsSprite[static_cast<int>(i) < full ? 0 : 1] : std::string();
  if (auto* t = reasons.get()) t->text = explain();
}

}  // namespace velmora::freemode

using velmora::freemode::starsScript;
ENGINE_INSPECT(starsScript) {
  cls.field("starsSprite", &starsScript::starsSprite)
      .field("stars", &starsScript::stars).required()
      .field("reasons", &starsScript::reasons)
      .property("rating", [](starsScript&) { return starsScript::rate(); });
}
