/*
 * Builds a horizontal row of icon, optional caption and slider from the shared style table and
 * returns weak handles to the parts. The function first settles the row's size, then creates the
 * children in icon, caption, slider order, and connects the slider to its fill and knob once those
 * objects exist. The change action is attached last, and only when it has a name.
 */
#include "scenes/kit/SliderRow.h"

#include "scenes/kit/Style.h"

namespace velmora::kit {

SliderRowHandles sliderRow(engine::GameObject* parent, const std::string& name, const Place& where,
                           const SliderRowSpec& spec) {
  const Style& s = style();
  SliderRowHandles h;
  Place at = where;
  const float captionWidth = 220;
  // A placement that does not stretch and lacks a width or a height gets both replaced by computed
  // ones. With the default style the width is 96 + 24 + 520 + 40 = 680, and a caption adds 220 +
  // 24 to make 924; the height is 130.
  if (!at.stretch && (at.size.x <= 0 || at.size.y <= 0)) {
    float w = s.size.icon.x + s.gap.normal + s.size.sliderTrack.x + s.size.sliderKnob / 2;
    if (!spec.caption.empty()) w += captionWidth + s.gap.normal;
    at.size = {w, s.size.sliderRowHeight};
  }
  h.row = row(parent, name, at, {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  engine::GameObject* rowObj = h.row->gameObject();

  auto* icon = box(rowObj, "Icon", Place::sized(s.size.icon))->AddComponent<engine::Image>();
  icon->sprite = spec.icon;
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  h.icon = icon;
  if (!spec.caption.empty()) {
    auto* caption = box(rowObj, "Caption", Place::sized({captionWidth, s.size.sliderRowHeight}))->AddComponent<engine::Text>();
    caption->text = spec.caption;
    caption->fontSize = s.font.body;
    caption->bold = true;
    caption->color = s.color.body;
    caption->alignment = engine::Text::Align::Left;
    h.caption = caption;
  }

  engine::GameObject* track = box(rowObj, "Slider", Place::sized(s.size.sliderTrack));
  track->AddComponent<engine::Image>()->sprite = s.sprite.sliderTrack;
  engine::GameObject* fillArea = box(track, "Fill Area", Place::fill());
  auto* fill = box(fillArea, "Fill", Place::fill())->AddComponent<engine::Image>();
  fill->sprite = s.sprite.sliderFill;
  fill->raycastTarget = false;
  // The knob is taller than the track. It slides in the track less half a knob at each end, so at
  // either end it stays on the track; a press maps through the same area, so the knob sits under
  // the finger.
  engine::GameObject* slideArea =
      box(track, "Handle Slide Area", Place::fill({s.size.sliderKnob / 2, 0, s.size.sliderKnob / 2, 0}));
  engine::GameObject* knob = box(slideArea, "Handle", Place::at(kLeft, {s.size.sliderKnob, s.size.sliderKnob}));
  knob->transform().pivot = {0.5f, 0.5f};
  knob->AddComponent<engine::Image>()->sprite = s.sprite.sliderKnob;
  auto* slider = track->AddComponent<engine::Slider>();
  slider->fillRect = fill->gameObject();
  slider->handleRect = knob;
  slider->minValue = spec.min;
  slider->maxValue = spec.max;
  slider->value = spec.value;
  // Added after the starting value is assigned, so that assignment does not run the action.
  if (!spec.onChange.name.empty())
    slider->onValueChanged.add(spec.onChange.name, spec.onChange.args, spec.onChange.target);
  h.slider = slider;
  return h;
}

}  // namespace velmora::kit
