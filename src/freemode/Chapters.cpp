#include "freemode/Chapters.h"

#include "engine/Inspector.h"
#include "freemode/FreeKeys.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

void Chapters::Start() {
  // Every level of the grid has its own chapter; numbers past the authored ones (or a damaged
  // store) take the first, as the level picker does.
  int c = prefs().GetInt(FreeKeys::selectedlevel, 0);
  if (c >= 30 || c < 0) c = 0;
  if (c >= static_cast<int>(Chapterss.size()) || !Chapterss[static_cast<size_t>(c)].get()) c = 0;
  currentChap = c;
  if (Chapterss.empty()) return;
  if (ChaptersModel* m = Chapterss[static_cast<size_t>(c)].get()) {
    m->removeData();
    m->dataPutting();
  }
}

}  // namespace velmora::freemode

using velmora::freemode::Chapters;
ENGINE_INSPECT(Chapters) {
  cls.field("Chapterss", &Chapters::Chapterss).required().field("currentChap", &Chapters::currentChap);
}
