/*
 * Builds a display-only bar from a slider: a track image, an inset area inside it, and a fill
 * image that the slider takes as its fillRect.
 */
#include "scenes/kit/ProgressBar.h"

#include "engine/ui/Image.h"
#include "scenes/kit/Style.h"

namespace velmora::kit {

engine::Slider* progressBar(engine::GameObject* parent, const std::string& name, const Place& where,
                            const ProgressBarSpec& spec) {
  const Style& s = style();
  engine::GameObject* track = box(parent, name, where);
  track->AddComponent<engine::Image>()->sprite = s.sprite.barTrack;
  // The fill sits inside the track's rim, which is a share of the bar's height.
  const float rim = where.size.y * 0.15f;
  // A bar 40 high gets a rim of 6 on every edge, leaving the fill 28 high. The rim comes from
  // where.size, so a place made by Place::fill, whose size is zero, gets none.
  engine::GameObject* fillArea = box(track, "Fill Area", Place::fill(Padding::all(rim)));
  auto* fill = box(fillArea, "Fill", Place::fill())->AddComponent<engine::Image>();
  fill->sprite = s.sprite.barFill;
  fill->raycastTarget = false;
  auto* bar = track->AddComponent<engine::Slider>();
  bar->fillRect = fill->gameObject();
  bar->minValue = spec.min;
  bar->maxValue = spec.max;
  bar->value = spec.value;
  bar->interactable = false;
  return bar;
}

}  // namespace velmora::kit
