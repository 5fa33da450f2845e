#include "match/WornLook.h"

#include "match/InGameplayUIManager.h"
#include "match/MatchSession.h"
#include "match/References.h"
#include "profile/Prefs.h"

namespace velmora {

bool WornLook::isItemOf(const std::string& sprite, Category c) {
  // Every item sprite of a category lives in its folder under items/ (the content check holds
  // the levels to it); defaults and the model's own look live elsewhere.
  const std::string folder = "items/" + std::string(categoryInfo(c).key) + "/";
  return sprite.size() > folder.size() && sprite.compare(0, folder.size(), folder) == 0;
}

std::string WornLook::wornSprite(const References& refs, Category c) {
  for (ModelLayer layer : categoryInfo(c).wear.layers) {
    const engine::SpriteRenderer* r = refs.layer(layer).get();
    if (r && isItemOf(r->sprite, c)) return r->sprite;
  }
  return {};
}

std::array<bool, kCategoryCount> WornLook::wornCategories() {
  std::array<bool, kCategoryCount> worn{};
  if (const References* refs = References::instance.get())
    for (size_t i = 0; i < kCategoryCount; ++i) worn[i] = !wornSprite(*refs, static_cast<Category>(i)).empty();
  return worn;
}

WornLook::Change::~Change() {
  const std::array<bool, kCategoryCount> after = wornCategories();
  auto& store = prefs();
  for (size_t i = 0; i < kCategoryCount; ++i) {
    // Only what this change took off: a key no item of the look wrote is not the look's to clear.
    if (!before_[i] || after[i]) continue;
    store.SetInt(std::string(categoryInfo(static_cast<Category>(i)).pointsKey), 0);
  }
  // The match's session follows the same change, once, after the keys.
  const References* refs = References::instance.get();
  MatchSession* session = MatchSession::current();
  if (!refs || !session) return;
  InGameplayUIManager* panel = InGameplayUIManager::instance.get();
  session->readLook(*refs, panel ? panel->currentLevel() : nullptr);
}

}  // namespace velmora
