#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/ui/SpriteRenderer.h"

namespace velmora {

class References;

/// The player model's clothing and make-up layers that undo and reset both take off, bound from
/// the scene bindings; the second layer of a pair carries a 2.
struct ModelLayers {
  using Renderer = engine::Weak<engine::SpriteRenderer>;
  using Object = engine::Weak<engine::GameObject>;

  Renderer top;
  Object defaultTop;
  Renderer bottom;
  Object defaultBottom;
  Renderer dress, shoes, purse, lipstick;
  Renderer eyeshadow, eyeshadow2;
  Renderer eyebrows, eyelashes, eyelashes2;
  Renderer necklace, earrings, earrings2, nosepins, hair;
  Renderer lens, lens2, blush, blush2;

  /// Binds every layer from the scene bindings.
  void bindLayers(const References& refs);

  /// Registers the layers with a component's class, in their order, naming each second layer
  /// with `pairMark` ("2" or "1") after its first's name.
  template <class C>
  static void inspectLayers(engine::ClassBuilder<C>& cls, const std::string& pairMark);
};

template <class C>
void ModelLayers::inspectLayers(engine::ClassBuilder<C>& cls, const std::string& pairMark) {
  // The member pointers are the base's; naming the field type lets each convert to the component's.
  struct Layer {
    const char* name;
    Renderer ModelLayers::*first;
    Renderer ModelLayers::*second;
  };
  static const Layer layers[] = {
      {"dress", &ModelLayers::dress, nullptr},
      {"shoes", &ModelLayers::shoes, nullptr},
      {"purse", &ModelLayers::purse, nullptr},
      {"lipstick", &ModelLayers::lipstick, nullptr},
      {"eyeshadow", &ModelLayers::eyeshadow, &ModelLayers::eyeshadow2},
      {"eyebrows", &ModelLayers::eyebrows, nullptr},
      {"eyelashes", &ModelLayers::eyelashes, &ModelLayers::eyelashes2},
      {"necklace", &ModelLayers::necklace, nullptr},
      {"earrings", &ModelLayers::earrings, &ModelLayers::earrings2},
      {"nosepins", &ModelLayers::nosepins, nullptr},
      {"hair", &ModelLayers::hair, nullptr},
      {"lens", &ModelLayers::lens, &ModelLayers::lens2},
      {"blush", &ModelLayers::blush, &ModelLayers::blush2},
  };

  cls.template field<Renderer>("top", &ModelLayers::top)
      .template field<Object>("defaultTop", &ModelLayers::defaultTop)
      .template field<Renderer>("bottom", &ModelLayers::bottom)
      .template field<Object>("defaultBottom", &ModelLayers::defaultBottom);
  for (const Layer& l : layers) {
    cls.template field<Renderer>(l.name, l.first);
    if (l.second) cls.template field<Renderer>(l.name + pairMark, l.second);
  }
}

}  // namespace velmora
