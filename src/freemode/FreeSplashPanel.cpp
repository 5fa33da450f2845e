// The free mode's splash: its background, logo, title and loading bar.
#include "freemode/FreeSplashPanel.h"

#include "freemode/LoadingPanel.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

using namespace kit;

LoadingHandles buildFreeSplashPanel(engine::GameObject* canvas, const std::string& title) {
  const Style& s = style();
  auto* bg = box(canvas, "Background", Place::fill())->AddComponent<engine::Image>();
  bg->sprite = "scenes/splash_bg";
  engine::LayoutGroup* col = column(canvas, "Brand", Place::at(kCenter, s.size.panel, {0, -s.size.panel.y / 6}),
                                    {.spacing = s.gap.loose, .main = engine::LayoutGroup::Align::Center});
  picture(col->gameObject(), "Logo", Place::sized({s.size.panelSmall.y, s.size.panelSmall.y}), "scenes/splash_logo");
  label(col->gameObject(), "Title", Place::sized({s.size.panel.x, s.size.header.y}), title, s.font.title * 2);
  label(col->gameObject(), "Tagline", Place::sized({s.size.panel.x, s.size.button.y / 2}), "Free Dress-Up",
        s.font.body, s.color.caption);
  LoadingHandles bar = buildLoadingPanel(canvas, "Loading", false);
  // The splash's bar sits on the picture itself, without the shade.
  if (auto* shade = bar.root->GetComponent<engine::Image>()) shade->color.a = 0;
  return bar;
}

}  // namespace velmora::freemode
