#include "freemode/levels.h"

#include "engine/Inspector.h"
#include "freemode/FreeKeys.h"
#include "freemode/GameManager.h"
#include "freemode/LockKeyMigration.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {
namespace {
void showNotice(const engine::Weak<engine::GameObject>& category, bool on) {
  // The notice is found by position as the third child, so reordering a category's children
  // changes what is switched.
  if (auto* c = category.get())
    if (auto* notice = c->child(2)) notice->SetActive(on);
}
}  // namespace

int levels::pick(int selected, int available) {
  // 30 and above start over; a negative number (a damaged store) counts as the first level.
  if (selected >= 30 || selected < 0) selected = 0;
  // With 20 levels, a stored 25 falls back to 0; an empty list also gives 0, so callers must still
  // check bounds.
  return selected < available ? selected : 0;
}

void levels::Start() {
  // Keys stored under the first, collision-prone level numbers are carried over before any level
  // reads its layout.
  std::vector<LockKeyMigration::Level> shipped;
  for (const auto& w : level)
    if (const LevelsModel* m = w.get()) shipped.push_back({m->levelNbr, m->listedItems()});
  LockKeyMigration::run(shipped);
  currentLevel = pick(prefs().GetInt(FreeKeys::selectedlevel, 0), static_cast<int>(level.size()));
  LevelsModel* m = currentLevel < static_cast<int>(level.size()) ? level[static_cast<size_t>(currentLevel)].get()
                                                                 : nullptr;
  if (!m) return;
  m->removeData();
  m->dataPutting();
  if (GameManager* gm = GameManager::instance.get()) {
    showNotice(gm->shirts, m->shirtTop.empty());
    showNotice(gm->fullDress, m->fullDressTop.empty() && m->fullDressMid.empty() && m->fullDressBottom.empty());
    showNotice(gm->pants, m->pantsTop.empty() && m->pantsMid.empty() && m->pantsBottom.empty());
  }
}

}  // namespace velmora::freemode

using velmora::freemode::levels;
ENGINE_INSPECT(levels) {
  cls.field("level", &levels::level).required().field("currentLevel", &levels::currentLevel);
}
