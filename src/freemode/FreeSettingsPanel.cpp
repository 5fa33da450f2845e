// The free mode's volume settings: music and effects sliders, and the store links in the menu.
#include "freemode/FreeSettingsPanel.h"

#include "freemode/FreePanel.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

using namespace kit;

// Actions are bound by name, as owner + "." + method: owner "GameManager" with close
// "closeSettingsPanel" gives "GameManager.closeSettingsPanel". The owner must therefore answer to
// setMusic and setSfx under exactly those names.
FreeSettingsHandles buildFreeSettingsPanel(engine::GameObject* canvas, const std::string& owner,
                                           const std::string& close, bool storeLinks) {
  const Style& s = style();
  FreeSettingsHandles h;
  h.panel = panel(canvas, "SettingsPanel",
                  {.title = "Settings", .size = s.size.panelSmall, .sprite = s.sprite.panelSmall,
                   .close = {owner + "." + close}, .hidden = true});
  h.root = h.panel.root;
  auto* rows = centredRows(h.panel);
  h.music = sliderRow(rows->gameObject(), "Music", Place::sized({}),
                      {.icon = "ui/icon_music", .onChange = {owner + ".setMusic"}}).slider;
  h.sfx = sliderRow(rows->gameObject(), "Sfx", Place::sized({}),
                    {.icon = "ui/icon_sfx", .onChange = {owner + ".setSfx"}}).slider;
  // Without store links, rate and more keep their default, empty handles, so callers must check
  // them before use. The two link actions go to MenuManager whatever owner was passed.
  if (storeLinks) {
    auto* links = buttonRow(rows->gameObject(), "Links");
    h.rate = labelButton(links->gameObject(), "RateUs", Place::sized(s.size.buttonSmall), "Rate", {"MenuManager.RateUs"})
                 .button;
    h.more = labelButton(links->gameObject(), "More", Place::sized(s.size.buttonSmall), "More", {"MenuManager.More"},
                         s.sprite.buttonPurple)
                 .button;
  }
  return h;
}

}  // namespace velmora::freemode
