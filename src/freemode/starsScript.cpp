/*
 * Rates the look from the worn-item keys in the preferences and paints the star images to match.
 * Three stars need every accessory, an outfit and shoes; anything less earns two if at least one
 * item is worn, otherwise one.
 */
#include "freemode/starsScript.h"

#include "engine/Inspector.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

int starsScript::rate() {
  auto worn = [](const char* key) { return prefs().GetInt(key, 0) != 0; };
  const char* accessories[] = {"foundation", "lipstick", "eyeShadow", "lens", "eyeBrows",
                               "hairs",      "earrings", "necklaces", "nosepin"};
  bool all = true;
  for (const char* k : accessories) all = all && worn(k);
  // A dress is an outfit by itself; without one, both the default shirt and the default pants must
  // be worn.
  const bool dressed = worn("dresses") || (worn("defaultShirt") && worn("defaultPant"));
  if (all && dressed && worn("shoes")) return 3;
  bool any = false;
  for (const char* k : accessories) any = any || worn(k);
  for (const char* k : {"dresses", "defaultShirt", "defaultPant", "shoes"}) any = any || worn(k);
  return any ? 2 : 1;
}

void starsScript::OnEnable() {
  const int full = rate();
  // With a rating of 2 and three images, positions 0 and 1 get the full star and position 2 the
  // empty one. The size check keeps the sprite index in range.
  for (size_t i = 0; i < stars.size(); ++i)
    if (auto* img = stars[i].get())
      img->sprite = starsSprite.size() >= 2 ? starsSprite[static_cast<int>(i) < full ? 0 : 1] : std::string();
}

}  // namespace velmora::freemode

using velmora::freemode::starsScript;
ENGINE_INSPECT(starsScript) {
  cls.field("starsSprite", &starsScript::starsSprite)
      .field("stars", &starsScript::stars).required()
      .property("rating", [](starsScript&) { return starsScript::rate(); });
}
