/*
 * Turns pointer positions and property writes into a clamped value, and that value into the
 * anchors of the fill and the handle. Pointer input and the normalized setter both end in
 * setValue, which alone runs the change actions. LateUpdate reapplies the anchors, so direct
 * writes to the value or its limits become visible too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Inspector.h"

namespace engine {

ENGINE_INSPECT(Slider) {
  cls.property("value", [](Slider& s) { return s.value; }, [](Slider& s, float v) { s.setValue(v); });
  cls.field("minValue", &Slider::minValue);
  cls.field("maxValue", &Slider::maxValue);
  cls.field("wholeNumbers", &Slider::wholeNumbers);
  cls.field<bool>("interactable", &Slider::interactable);
  cls.field("onValueChanged", &Slider::onValueChanged);
  cls.field("fillRect", &Slider::fillRect);
  cls.field("handleRect", &Slider::handleRect);
  cls.field<Weak<Graphic>>("targetGraphic", &Slider::targetGraphic);
  cls.property("normalizedValue", [](Slider& s) { return s.normalizedValue(); },
               [](Slider& s, float n) { s.setNormalizedValue(n); });
  cls.property("enabled", [](Slider& s) { return s.enabled(); }, [](Slider& s, bool on) { s.setEnabled(on); });
  cls.op("setValue", &Slider::setValue);
}

// The limits are sorted first because std::clamp needs them in order, so a reversed range works.
// NaN would pass through the clamp unchanged, hence the lower limit replaces it.
float Slider::clampValue(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::setValue(float v) {
  float nv = clampValue(v);
  // Compared after clamping and rounding: with whole numbers, a drag from 3.2 to 3.4 stays at 3
  // and runs no actions.
  if (nv == value) {
    updateVisuals();
    return;
  }
  // Stored before the actions run, so an action that reads the slider sees the new value.
  value = nv;
  updateVisuals();
  onValueChanged.invoke(this, value);
}

void Slider::setValueWithoutNotify(float v) {
  value = clampValue(v);
  updateVisuals();
}

float Slider::normalizedValue() const {
  // Avoids a division by zero. A reversed range needs no special case: from 10 to 0, a value of 7
  // gives -3 / -10 = 0.3.
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) { setValue(lerp(minValue, maxValue, std::clamp(n, 0.0f, 1.0f))); }

void Slider::OnEnable() {
  value = clampValue(value);
  updateVisuals();
}

void Slider::LateUpdate() { updateVisuals(); }

void Slider::onPointerDown(const PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e) {
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::setFromPointer(Vec2 refPos) {
  // The track is the area the fill and the handle move in: their parent, else the slider itself.
  GameObject* track = gameObject();
  if (GameObject* h = handleRect.get(); h && h->parent()) track = h->parent();
  else if (GameObject* f = fillRect.get(); f && f->parent()) track = f->parent();
  Rect r = track->transform().rect();
  if (r.w <= 0) return;
  Vec2 local = track->transform().worldMatrix().inverse().apply(refPos);
  // The rect's left edge is subtracted because it need not be at 0: with x -100 and width 200, a
  // local x of 50 gives 0.75.
  setNormalizedValue((local.x - r.x) / r.w);
}

void Slider::updateVisuals() {
  float n = normalizedValue();
  if (GameObject* f = fillRect.get()) {
    Transform& t = f->transform();
    t.anchorMin.x = 0.0f;
    t.anchorMax.x = n;
  }
  if (GameObject* h = handleRect.get()) {
    Transform& t = h->transform();
    t.anchorMin.x = t.anchorMax.x = n;
  }
}

}  // namespace engine
