// A loading bar over a backdrop, with its caption.
#include "freemode/LoadingPanel.h"

#include "scenes/kit/Kit.h"

namespace velmora::freemode {

using namespace kit;

// Builds the panel from the outside in: a shaded root filling the canvas, a column near the
// bottom, then the caption and the bar inside it. The caller gets handles to just the root, to
// show or hide the panel, and the bar, to move it.
LoadingHandles buildLoadingPanel(engine::GameObject* canvas, const std::string& name, bool hidden) {
  const Style& s = style();
  LoadingHandles h;
  engine::GameObject* root = box(canvas, name, Place::fill());
  root->AddComponent<engine::Image>()->color = s.color.shade;
  engine::LayoutGroup* col = column(root, "Column", Place::at(kBottom, {s.size.panelSmall.x, s.size.panelSmall.y / 2},
                                                              {0, -s.size.topBar.y * 2}),
                                    {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  label(col->gameObject(), "Caption", Place::sized({s.size.panelSmall.x, s.size.button.y / 2}), "LOADING...",
        s.font.body);
  engine::GameObject* barObj = box(col->gameObject(), "Bar", Place::sized({s.size.panelSmall.x, s.size.sliderTrack.y}));
  auto* track = barObj->AddComponent<engine::Image>();
  track->sprite = s.sprite.barTrack;
  engine::GameObject* fillArea = box(barObj, "Fill", Place::fill());
  auto* fill = fillArea->AddComponent<engine::Image>();
  fill->sprite = s.sprite.barFill;
  // The slider sits on the track's own object and stretches the child "Fill" over it.
  auto* bar = barObj->AddComponent<engine::Slider>();
  bar->fillRect = fillArea;
  // The bar only reports progress, so the player must not be able to drag it.
  bar->interactable = false;
  bar->minValue = 0;
  // With a range of 0 to 1, values are fractions: 0.5 is a half-full bar.
  bar->maxValue = 1;
  bar->setValueWithoutNotify(0);
  h.root = root;
  h.bar = bar;
  if (hidden) root->SetActive(false);
  return h;
}

}  // namespace velmora::freemode
