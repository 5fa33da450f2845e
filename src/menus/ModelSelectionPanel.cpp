/*
 * Builds the model panel's object tree and returns its handles. A MenuWindow supplies the frame
 * and the body, which receives a stage row with the large picture, a row of four choices and a row
 * with the done button. The large picture and the small ones share one layer-stacking helper.
 * Button, mark and model are tied together by position, and the controller depends on that order
 * when it switches the marks.
 */
#include "menus/ModelSelectionPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

namespace {
// A model drawn as its layers stacked in the shared model frame (1000 x 2200), at a height.
GameObject* stackedModel(GameObject* parent, const std::string& name, const std::vector<std::string>& layers,
                         float height, size_t layerCount) {
  // The width follows from the height by the frame's ratio: a height of 740 gives a width of about
  // 336.
  GameObject* g = node(parent, name, kCenter, {0, 0}, {height * 1000 / 2200, height});
  for (size_t i = 0; i < layerCount; ++i) {
    auto* img = fill(g, "Layer" + std::to_string(i))->AddComponent<engine::Image>();
    img->sprite = i < layers.size() ? layers[i] : "";
    img->preserveAspect = true;
    // Presses pass through the picture to the button it lies on.
    img->raycastTarget = false;
    // A layer without a sprite would draw a plain rectangle.
    if (img->sprite.empty()) img->setEnabled(false);
  }
  return g;
}
}  // namespace

ModelSelectionPanel ModelSelectionPanel::build(const std::vector<std::vector<std::string>>& modelLayers) {
  MenuWindow w = MenuWindow::build("ModelSelectionPanel", "Your model", {1000, 1480}, "ModelSelectionController.hide",
                                   MenuStyle::kPanelOrder);
  ModelSelectionPanel p;
  p.root = w.root;
  p.container = w.container;
  p.close = w.close;
  size_t layerCount = 0;
  // The longest list sets the number of images in each picture: models of 3 and 5 layers both get
  // 5.
  for (auto& l : modelLayers) layerCount = std::max(layerCount, l.size());

  GameObject* stage = w.row("Stage", 760);
  // The first model is only the starting picture; the controller's showChosen sets the sprites
  // again from the stored index.
  p.picture = stackedModel(stage, "ModelImageReference", modelLayers.empty() ? std::vector<std::string>{} : modelLayers[0],
                           740, layerCount);

  GameObject* choices = w.row("Choices", 300);
  auto* row = choices->AddComponent<engine::LayoutGroup>();
  row->kind = engine::LayoutGroup::Kind::Horizontal;
  row->spacing = 20;
  row->paddingLeft = 12;
  row->fitContent = false;
  // Four buttons are made whatever the number of layer lists, and one without a list gets no
  // sprites. Across the row they take 12 + 4 * 205 + 3 * 20 = 892.
  for (int m = 0; m < 4; ++m) {
    // The index m travels as the click's argument and becomes showModel's modelNbr.
    engine::Button* b = button(choices, "Model" + std::to_string(m), "ui/item_slot", {0, 0.5f}, {}, {205, 290},
                               "ModelSelectionController.showModel", {m});
    b->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;
    b->transform().pivot = {0, 0.5f};
    GameObject* mark = node(b->gameObject(), "Selected", {0, 0}, {0, 0}, {205, 290});
    mark->transform().stretch();
    auto* ring = mark->AddComponent<engine::Image>();
    ring->sprite = "ui/item_slot_selected";
    ring->raycastTarget = false;
    image(mark, "Check", "ui/check", kTopRight, {-10, 10}, {64, 64});
    // Marks start off; showChosen later turns on the one whose index is stored.
    mark->SetActive(false);
    // The picture goes above the selection mark.
    stackedModel(b->gameObject(), "Picture", static_cast<size_t>(m) < modelLayers.size() ? modelLayers[static_cast<size_t>(m)]
                                                                                        : std::vector<std::string>{},
                 270, layerCount);
    p.modelButtons.push_back(b);
    p.marks.push_back(mark);
  }
  // Runs the same action as the close button, so both ways out follow the same path through hide.
  p.done = MenuWindow::pillButton(w.row("Done", MenuStyle::kButtonHeight), "DoneButton", "Done", "ui/btn_pill_green",
                                  {0.5f, 0.5f}, {0, 0}, MenuStyle::kWideButton, "ModelSelectionController.hide");
  return p;
}

}  // namespace velmora
