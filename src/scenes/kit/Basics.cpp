/*
 * Each builder here makes one object through box, puts a single engine component on it and hands
 * back the object or component, so the caller can adjust it further.
 */
#include "scenes/kit/Basics.h"

#include "engine/ui/Canvas.h"
#include "scenes/kit/Style.h"

namespace velmora::kit {

engine::GameObject* screen(const std::string& name, int sortingOrder) {
  // The null parent makes this a root object.
  engine::GameObject* go = box(nullptr, name, Place::fill());
  go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  return go;
}

engine::Text* label(engine::GameObject* parent, const std::string& name, const Place& where, const std::string& text,
                    int fontSize, engine::Color color) {
  auto* t = box(parent, name, where)->AddComponent<engine::Text>();
  t->text = text;
  // Negative sizes fall back to the style's body size too.
  t->fontSize = fontSize > 0 ? fontSize : style().font.body;
  t->bold = true;
  t->color = color;
  return t;
}

engine::Image* picture(engine::GameObject* parent, const std::string& name, const Place& where,
                       const std::string& sprite) {
  auto* img = box(parent, name, where)->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

// Unlike picture, this leaves preserveAspect at the component's default.
engine::Image* backdrop(engine::GameObject* parent, const std::string& name, const std::string& sprite) {
  auto* img = box(parent, name, Place::fill())->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->raycastTarget = false;
  return img;
}

}  // namespace velmora::kit
