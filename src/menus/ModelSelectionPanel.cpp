/*
 * Lays out a window with one large picture on a stage row, a row of four choice buttons under it
 * and a Done button at the bottom. Layer lists come in as data and become stacks of images, each
 * stack with the same number of children. Buttons and marks are pushed together, so one index
 * finds both, and the finished handles go back to the caller.
 */
#include "menus/ModelSelectionPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {
// A model drawn as its layers stacked in the shared model frame (1000 x 2200), at a height.
GameObject* stackedModel(GameObject* parent, const std::string& name, const std::vector<std::string>& layers,
                         float height, size_t layerCount) {
  // The width follows from the 1000 x 2200 frame: height 740 gives about 336, height 270 about
  // 123.
  GameObject* g = box(parent, name, Place::at(kCenter, {height * 1000 / 2200, height}));
  for (size_t i = 0; i < layerCount; ++i) {
    auto* img = kit::picture(g, "Layer" + std::to_string(i), Place::fill(), i < layers.size() ? layers[i] : "");
    // A layer without a sprite would draw a plain rectangle.
    if (img->sprite.empty()) img->setEnabled(false);
  }
  return g;
}
}  // namespace

ModelSelectionPanel ModelSelectionPanel::build(const std::vector<std::vector<std::string>>& modelLayers) {
  const Style& s = style();
  auto [w, p] = MenuWindow::open<ModelSelectionPanel>("ModelSelectionPanel", "Your model", {1000, 1480});
  // The longest list sets the count: with lists of 3 and 5 layers each stack gets 5 images, and
  // the shorter one has its last two disabled. The large picture thus has room for the layers of
  // whichever model is shown.
  size_t layerCount = 0;
  for (auto& l : modelLayers) layerCount = std::max(layerCount, l.size());

  GameObject* stage = w.row("Stage", 760);
  p.picture = stackedModel(stage, "ModelImageReference", modelLayers.empty() ? std::vector<std::string>{} : modelLayers[0],
                           740, layerCount);

  const Vec2 slot{205, 290};
  engine::LayoutGroup* choices = row(w.body, "Choices", Place::sized({w.bodyWidth, 300}),
                                     {.spacing = 20, .padding = {12, 0, 0, 0}});
  // Four buttons are made whatever the list holds; a model past its end gets an empty list and so
  // a stack of disabled images.
  for (int m = 0; m < 4; ++m) {
    ButtonHandles b = spriteButton(choices->gameObject(), "Model" + std::to_string(m), Place::sized(slot),
                                   s.sprite.itemSlot);
    b.background->preserveAspect = false;
    GameObject* mark = box(b.button->gameObject(), "Selected", Place::fill());
    auto* ring = mark->AddComponent<engine::Image>();
    ring->sprite = s.sprite.itemSlotSelected;
    ring->raycastTarget = false;
    kit::picture(mark, "Check", Place::at(kTopRight, s.size.tick, {-10, 10}), s.sprite.tick);
    mark->SetActive(false);
    // The picture goes above the selection mark.
    const auto& layers = static_cast<size_t>(m) < modelLayers.size() ? modelLayers[static_cast<size_t>(m)]
                                                                     : std::vector<std::string>{};
    stackedModel(b.button->gameObject(), "Picture", layers, 270, layerCount);
    p.modelButtons.push_back(b.button);
    p.marks.push_back(mark);
  }
  p.done = w.buttonRow("Done", "DoneButton", "Done", s.sprite.buttonGreen);
  return p;
}

}  // namespace velmora
