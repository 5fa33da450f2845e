#include "looks/LookbookStore.h"

#include <memory>

#include "looks/LookbookMemoryStore.h"
#include "looks/LookbookSqliteStore.h"
#include "platform/Services.h"
#include "platform/SqliteSettingsStore.h"

namespace velmora {
namespace {
LookbookStore* gOverride = nullptr;
}  // namespace

LookbookStore& lookbook() {
  if (gOverride) return *gOverride;
  // The looks live in the settings store's own file, so they go wherever the settings go: a data
  // folder keeps both across restarts, a run without one keeps both in memory.
  auto* settings = dynamic_cast<platform::SqliteSettingsStore*>(platform::services().settings);
  // A path the settings store refused (a FIFO, another program's database) is never opened.
  if (!settings || settings->fileRefused()) {
    static LookbookMemoryStore memory;
    return memory;
  }
  static std::unique_ptr<LookbookSqliteStore> kept;
  if (!kept || kept->path() != settings->path()) {
    kept.reset();
    kept = std::make_unique<LookbookSqliteStore>(settings->path());
  }
  return *kept;
}

void setLookbook(LookbookStore* store) { gOverride = store; }

}  // namespace velmora
