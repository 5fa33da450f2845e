/*
 * Builds scene objects in one call each: an empty node, a canvas, or an object carrying a picture,
 * a label, a button, a slider or a sound source. The visual builders place their object through
 * node for a fixed rectangle or fill for a stretched one, then set fields on the component they
 * add. Nothing is remembered between calls; each returns the object or component it made, so the
 * caller can go on to adjust or wire it.
 */
#include "scenes/SceneKit.h"

namespace velmora::kit {

GameObject* node(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().setRect(anchor, pos, size, anchor);
  return g;
}

GameObject* fill(GameObject* parent, const std::string& name) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().stretch();
  return g;
}

GameObject* canvas(const std::string& name, int sortingOrder) {
  GameObject* g = fill(nullptr, name);
  g->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  return g;
}

engine::Image* image(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 pos,
                     Vec2 size, bool preserveAspect) {
  auto* img = node(parent, name, anchor, pos, size)->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->preserveAspect = preserveAspect;
  // Pictures made here take no taps, so one laid over a button does not block it.
  img->raycastTarget = false;
  return img;
}

engine::Image* fullImage(GameObject* parent, const std::string& name, const std::string& sprite) {
  auto* img = fill(parent, name)->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->raycastTarget = false;
  return img;
}

engine::Text* text(GameObject* parent, const std::string& name, const std::string& content, Vec2 anchor, Vec2 pos,
                   Vec2 size, int fontSize, Color color, bool bold) {
  auto* t = node(parent, name, anchor, pos, size)->AddComponent<engine::Text>();
  t->text = content;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = bold;
  return t;
}

engine::Button* button(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 pos,
                       Vec2 size, const std::string& action, std::vector<engine::Value> args,
                       engine::Component* target) {
  GameObject* g = node(parent, name, anchor, pos, size);
  auto* img = g->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->preserveAspect = true;
  auto* b = g->AddComponent<engine::Button>();
  b->targetGraphic = img;
  // With an empty action nothing is added to the click list, and the caller can attach a handler
  // to the returned button.
  if (!action.empty()) b->onClick.add(action, std::move(args), target);
  return b;
}

engine::Slider* slider(GameObject* parent, const std::string& name, const std::string& bg, const std::string& fillSprite,
                       const std::string& knob, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject* g = node(parent, name, anchor, pos, size);
  auto* back = g->AddComponent<engine::Image>();
  back->sprite = bg;
  GameObject* fillArea = fill(g, "Fill Area");
  // Insets the fill by 0.3 of the bar's height on both axes, leaving a rim of background: a bar 64
  // high gets a sizeDelta of -19.2 each way.
  fillArea->transform().sizeDelta = {-size.y * 0.3f, -size.y * 0.3f};
  GameObject* fillObj = fill(fillArea, "Fill");
  fillObj->AddComponent<engine::Image>()->sprite = fillSprite;
  fillObj->GetComponent<engine::Image>()->raycastTarget = false;
  auto* s = g->AddComponent<engine::Slider>();
  s->fillRect = fillObj;
  // An empty knob name makes no handle and leaves handleRect unset, which suits a progress bar;
  // otherwise the knob is square and 1.4 times the bar's height.
  if (!knob.empty()) {
    GameObject* handle = node(g, "Handle", {0, 0.5f}, {}, {size.y * 1.4f, size.y * 1.4f});
    handle->AddComponent<engine::Image>()->sprite = knob;
    s->handleRect = handle;
  }
  return s;
}

engine::AudioSource* audioSource(GameObject* parent, const std::string& name, std::shared_ptr<engine::AudioClip> clip,
                                 bool loop, float volume, bool music) {
  auto* src = GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
  src->clip = std::move(clip);
  src->loop = loop;
  src->volume = volume;
  src->music = music;
  return src;
}

}  // namespace velmora::kit
