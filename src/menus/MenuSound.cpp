/*
 * Forwards a named menu event to analytics, dropping it without a sender.
 */
#include "menus/MenuSound.h"

#include "ads/Analyticsmanager.h"

namespace velmora {

void sendMenuEvent(const std::string& name) {
  if (Analyticsmanager* a = Analyticsmanager::instance.get()) a->CustomEvent(name);
}

}  // namespace velmora
