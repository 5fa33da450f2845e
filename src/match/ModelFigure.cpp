#include "match/ModelFigure.h"

#include "engine/anim/Animator.h"
#include "engine/fx/SparkleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "match/DerivedLayerRenderer.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::Vec2;

// Slots the rig does not name but the match needs, drawn just before or after a rig layer: the
// defaults under the worn top and bottom, the worn hair over the model's own, the second
// closed eye, and the two item slots no category fills.
struct ExtraSlot {
  const char* layer;
  const char* name;
  bool before;
};
constexpr ExtraSlot kExtras[] = {
    {"top", "defaultTop", true},          {"bottom", "defaultBottom", true}, {"hair", "hairItem", false},
    {"closedEye", "closedEye2", false},   {"necklace", "locket", false},     {"headAccessory", "hat", false},
};

// Where each particle effect plays, as a point of the rig and a size in model-frame pixels.
struct Effect {
  const char* name;
  const char* point;
  Vec2 offset;
  Vec2 size;
};
constexpr Effect kEffects[] = {
    {"dressParticles", "hip", {0, 0}, {520, 1000}},        {"topParticles", "waist", {0, -140}, {440, 520}},
    {"bottomParticles", "hip", {0, 240}, {420, 900}},      {"shoes1Particles", "footLeft", {0, 0}, {200, 200}},
    {"shoes2Particles", "footRight", {0, 0}, {200, 200}},  {"purseParticles", "wristRight", {40, 60}, {260, 320}},
    {"braceletParticles", "wristLeft", {0, 0}, {180, 180}}, {"headAcessoriesParticles", "browLeft", {48, -150}, {360, 200}},
    {"scarfParticles", "neck", {0, 40}, {360, 220}},       {"lipstickParticles", "lips", {0, 0}, {140, 90}},
    {"blush1Particles", "cheekLeft", {0, 0}, {120, 100}},   {"blush2Particles", "cheekRight", {0, 0}, {120, 100}},
    {"earrings1Particles", "earLeft", {0, 40}, {100, 160}}, {"earring2Particles", "earRight", {0, 40}, {100, 160}},
    {"necklaceParticles", "neck", {0, 90}, {300, 200}},    {"nosepinParticles", "nose", {0, 0}, {90, 90}},
};

// The brushes rest beside the face, each near what it paints. A brush picture's tip is near
// its lower-left corner; kBrushTip is where, in a brush drawn kBrushSize wide and high.
struct Brush {
  const char* name;
  const char* sprite;
  const char* point;
  Vec2 offset;
};
constexpr Brush kBrushes[] = {
    {"LipstickBrush", "fx/brush_lipstick", "lips", {70, -30}},
    {"MascaraBrush", "fx/brush_mascara", "eyeRight", {60, -20}},
    {"EyeshadowBrush", "fx/brush_eyeshadow", "eyeRight", {60, -40}},
};
constexpr float kBrushSize = 200;
constexpr Vec2 kBrushTip{41, 159};

GameObject* place(GameObject* parent, const std::string& name, Vec2 topLeft, Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().setRect({0, 0}, topLeft, size, {0, 0});
  return g;
}

std::string spriteOf(const ModelFigure::Spec& spec, const std::string& slot) {
  auto it = spec.sprites.find(slot);
  return it == spec.sprites.end() ? std::string() : it->second;
}

}  // namespace

engine::SpriteRenderer* ModelFigure::renderer(const std::string& slot) const {
  auto it = renderers.find(slot);
  return it == renderers.end() ? nullptr : it->second.get();
}

GameObject* ModelFigure::particle(const std::string& name) const {
  auto it = particles.find(name);
  return it == particles.end() ? nullptr : it->second.get();
}

GameObject* ModelFigure::brush(const std::string& name) const {
  auto it = brushes.find(name);
  return it == brushes.end() ? nullptr : it->second.get();
}

ModelFigure ModelFigure::build(GameObject* parent, const Spec& spec, const ModelRig& rig) {
  ModelFigure f;
  f.root = GameObject::Create(spec.name, parent);
  f.root->transform().setRect({0.5f, 0}, {0, 0}, rig.frame, {0.5f, 0});
  const float scale = rig.frame.y > 0 ? spec.height / rig.frame.y : 1.0f;
  f.root->transform().localScale = {scale, scale};

  int order = spec.orderBase;
  std::vector<std::pair<DerivedLayerRenderer*, const ModelRig::Derived*>> derived;
  auto slot = [&](const std::string& name, Vec2 topLeft, Vec2 size, bool flip) {
    GameObject* g = place(f.root, name, topLeft, size);
    // Every layer keeps its picture drawn while the camera changes the figure's size.
    auto* r = g->AddComponent<DerivedLayerRenderer>();
    if (auto d = rig.derivedLayers.find(name); d != rig.derivedLayers.end()) derived.emplace_back(r, &d->second);
    r->sprite = spriteOf(spec, name);
    r->order = order++;
    r->flipX = flip;
    f.renderers[name] = r;
    return g;
  };
  auto extras = [&](const std::string& layer, bool before) {
    for (const ExtraSlot& e : kExtras)
      if (layer == e.layer && before == e.before) slot(e.name, {0, 0}, rig.frame, false);
  };

  for (const std::string& layer : rig.layerOrder) {
    extras(layer, true);
    if (auto ts = rig.twoSided.find(layer); ts != rig.twoSided.end()) {
      slot(layer + "Left", ts->second.left, ts->second.frame, false);
      slot(layer + "Right", ts->second.right, ts->second.frame, true);
    } else {
      slot(layer, {0, 0}, rig.frame, false);
    }
    extras(layer, false);
  }
  // A derived layer follows its source and the extra slots drawn over it (the worn hairdo over
  // the model's own hair), the topmost first, whatever the wardrobe shows or hides later.
  for (auto& [dr, rule] : derived) {
    dr->suffix = rule->suffix;
    for (auto e = std::rbegin(kExtras); e != std::rend(kExtras); ++e)
      if (rule->from == e->layer && !e->before)
        if (engine::SpriteRenderer* s = f.renderer(e->name)) dr->sources.emplace_back(s);
    if (engine::SpriteRenderer* s = f.renderer(rule->from)) dr->sources.emplace_back(s);
    for (auto e = std::rbegin(kExtras); e != std::rend(kExtras); ++e)
      if (rule->from == e->layer && e->before)
        if (engine::SpriteRenderer* s = f.renderer(e->name)) dr->sources.emplace_back(s);
    dr->resolve();
  }
  // The model blinks now and then; the closed eyes show only while it does. The blink fades
  // them in and out rather than switching their objects, which would wake and stop components.
  for (const char* eye : {"closedEye", "closedEye2"})
    if (engine::SpriteRenderer* r = f.renderer(eye)) r->color.a = 0;
  if (!spec.blink.empty()) {
    auto* blinker = f.root->AddComponent<engine::Animator>();
    blinker->controller = "match/Blink";
    blinker->Play(spec.blink);
  }

  if (!spec.effects) return f;
  f.fx = GameObject::Create("Effects", f.root);
  f.fx->transform().stretch();
  f.fx->AddComponent<engine::Canvas>()->sortingOrder = 5;
  for (const Effect& e : kEffects) {
    const Vec2 at = rig.point(e.point);
    GameObject* g = place(f.fx, e.name, {at.x + e.offset.x - e.size.x * 0.5f, at.y + e.offset.y - e.size.y * 0.5f},
                          e.size);
    auto* s = g->AddComponent<engine::SparkleEmitter>();
    s->count = 14;
    s->size = 70;
    g->SetActive(false);
    f.particles[e.name] = g;
  }
  for (const Brush& b : kBrushes) {
    const Vec2 at = rig.point(b.point);
    GameObject* g = place(f.fx, b.name, {at.x + b.offset.x - kBrushTip.x, at.y + b.offset.y - kBrushTip.y},
                          {kBrushSize, kBrushSize});
    auto* img = g->AddComponent<engine::Image>();
    img->sprite = b.sprite;
    img->preserveAspect = true;
    img->raycastTarget = false;
    g->SetActive(false);
    f.brushes[b.name] = g;
  }
  return f;
}

}  // namespace velmora
