/*
 * Builds a fixed, crowded scene from engine objects, giving frame benchmarks a repeatable load.
 * Sprite ids come from a scan of the asset root and are handed out modulo the list length, so the
 * number of objects stays the same however many art files exist. The stage with its layered models
 * is made first, then the canvas with icons, labels and the scroll list.
 */
#pragma once
// A screen shaped like the match, for the benchmarks: a full-screen background, two models of
// 40 sprite layers each, 150 UI images, 60 texts and a scroll list of 12 item buttons.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace bench {

/// Sprite ids of the SVG files below art/<folder> of the asset root, sorted.
inline std::vector<std::string> spriteIds(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> ids;
  fs::path art = fs::path(engine::AssetCache::root()) / "art";
  // With an error code a missing folder does not throw: the loop is skipped and the placeholder id
  // is returned.
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(art / folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->path().extension() == ".svg") {
      // For example, art/models/a/b.svg becomes "models/a/b", with forward slashes on every
      // platform.
      std::string id = fs::relative(it->path(), art).replace_extension().generic_string();
      ids.push_back(id);
    }
  // Directory order is unspecified; sorting gives each object the same sprite on every run.
  std::sort(ids.begin(), ids.end());
  // Callers take an index modulo the size, so the list must not be empty.
  if (ids.empty()) ids.push_back(folder + "/missing");
  return ids;
}

// Takes a corner and a size but sets the centre: x 20 with w 90 gives a centre at 65.
inline engine::GameObject* at(engine::GameObject* parent, const std::string& name, float x, float y, float w, float h) {
  auto* go = engine::GameObject::Create(name, parent);
  go->transform().setRect({0, 0}, {x + w / 2, y + h / 2}, {w, h});
  return go;
}

/// Builds the screen in the scene being built (call it from a scene builder).
inline void buildMatchScreen() {
  using namespace engine;
  GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::rgba(40, 20, 60);
  auto* stage = GameObject::Create("Stage");
  stage->transform().stretch();
  auto* bg = GameObject::Create("Background", stage);
  bg->transform().stretch();
  bg->AddComponent<SpriteRenderer>()->sprite = "scenes/bg_beach";

  std::vector<std::string> layers = spriteIds("models");
  std::vector<std::string> items = spriteIds("items");
  layers.insert(layers.end(), items.begin(), items.end());
  for (int m = 0; m < 2; ++m) {
    auto* model = at(stage, "Model" + std::to_string(m), 40.0f + m * 520.0f, 300, 480, 1056);
    for (int i = 0; i < 40; ++i) {
      auto* layer = GameObject::Create("Layer" + std::to_string(i), model);
      layer->transform().stretch();
      auto* sr = layer->AddComponent<SpriteRenderer>();
      // The second model continues at index 40, so the two differ when there are at least 80 ids;
      // a shorter list wraps round.
      sr->sprite = layers[static_cast<size_t>(m * 40 + i) % layers.size()];
      sr->order = i + 1;
    }
  }

  std::vector<std::string> icons = spriteIds("ui");
  std::vector<std::string> more = spriteIds("icons");
  icons.insert(icons.end(), more.begin(), more.end());
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 150; ++i) {
    // Ten columns by fifteen rows: icon 149 lands in column 9, row 14, at x 974, y 1420.
    int col = i % 10, row = i / 10;
    auto* img = at(canvas, "Icon" + std::to_string(i), 20.0f + col * 106, 20.0f + row * 100, 90, 90)->AddComponent<Image>();
    img->sprite = icons[static_cast<size_t>(i) % icons.size()];
    img->preserveAspect = true;
  }
  const char* words[] = {"Coins", "Level", "Score", "Dress", "Shoes", "Hair", "Lipstick", "Preview", "Submit", "Undo"};
  for (int i = 0; i < 60; ++i) {
    int col = i % 4, row = i / 4;
    auto* t = at(canvas, "Label" + std::to_string(i), 20.0f + col * 265, 1520.0f - row * 60, 250, 56)->AddComponent<Text>();
    // The multiplied index makes all 60 strings different, from "Coins 0" to "Undo 413".
    t->text = std::string(words[i % 10]) + " " + std::to_string(i * 7);
    t->fontSize = 36 + (i % 3) * 6;
    t->bold = i % 2 == 0;
    t->raycastTarget = false;
  }

  auto* list = at(canvas, "ItemList", 0, 1600, 1080, 300);
  list->AddComponent<Image>()->color = Color::rgba(255, 255, 255, 60);
  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->vertical = false;
  auto* content = GameObject::Create("Content", list);
  content->transform().anchorMin = content->transform().anchorMax = {0, 0.5f};
  // With anchor and pivot both on the left edge, added width extends to the right.
  content->transform().pivot = {0, 0.5f};
  content->transform().sizeDelta = {0, 300};
  auto* layout = content->AddComponent<LayoutGroup>();
  layout->kind = LayoutGroup::Kind::Horizontal;
  layout->spacing = 20;
  layout->paddingLeft = 20;
  scroll->content = content;
  for (int i = 0; i < 12; ++i) {
    auto* item = at(content, "Item" + std::to_string(i), 0, 20, 240, 260);
    item->AddComponent<Image>()->sprite = "ui/item_slot";
    item->AddComponent<Button>()->onClick.add("ItemHandler.tap", {i});
    auto* icon = GameObject::Create("Icon", item);
    icon->transform().stretch();
    // Under stretched anchors this insets the icon by 20 on each side, 200 x 220 inside the 240 x
    // 260 item.
    icon->transform().sizeDelta = {-40, -40};
    auto* img = icon->AddComponent<Image>();
    img->sprite = more[static_cast<size_t>(i) % more.size()];
    img->preserveAspect = true;
    // The icon covers most of its button, so it leaves pointer hits to the item's own image.
    img->raycastTarget = false;
  }
}

}  // namespace bench
