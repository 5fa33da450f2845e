#include "freemode/ItemListModel.h"

#include "engine/World.h"

namespace velmora::freemode {
namespace {
// The buttons go into the content of the list's scroll view.
engine::GameObject* container(engine::GameObject* list) {
  if (!list) return nullptr;
  engine::GameObject* first = list->child(0);
  return first ? first->child(0) : nullptr;
}
}  // namespace

engine::Button* ItemListModel::button(int index) const {
  return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)].get()
                                                                   : nullptr;
}

void ItemListModel::clearButtons() { buttons_.clear(); }

void ItemListModel::makeButtons(engine::GameObject* templ, engine::GameObject* list, int count,
                                std::vector<engine::Weak<engine::Image>>& images, const FillItem& fill) {
  engine::GameObject* box = container(list);
  // An entry already in the list (its closing piece) moves behind the new buttons.
  engine::GameObject* trailing = box && box->childCount() > 0 ? box->child(0) : nullptr;
  for (int p = 0; p < count; ++p) {
    engine::GameObject* copy = templ && box ? engine::World::current().Instantiate(templ, box) : nullptr;
    kit::ItemSlotHandles slot;
    if (copy) {
      copy->SetActive(true);
      slot = kit::itemSlotHandles(copy);
      images.push_back(slot.background);
      if (engine::Button* btn = slot.button.get()) btn->onClick.clear();
    }
    // Every item keeps its number, with or without a button to show it.
    buttons_.emplace_back(slot.button.get());
    fill(p, copy, slot);
  }
  if (trailing && box) trailing->SetSiblingIndex(box->childCount() - 1);
}

}  // namespace velmora::freemode
