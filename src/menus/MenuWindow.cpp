#include "menus/MenuWindow.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "menus/MenuStyle.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

MenuWindow MenuWindow::build(const std::string& name, const std::string& titleText, Vec2 size,
                             const std::string& closeAction, int sortingOrder) {
  MenuWindow w;
  w.root = canvas(name, sortingOrder);
  w.container = fill(w.root, "Container");
  auto* backdrop = fill(w.container, "Backdrop")->AddComponent<engine::Image>();
  backdrop->color = MenuStyle::kBackdrop;
  // Below the top bar, so the coin counter and the energy meter stay in view.
  w.window = node(w.container, "Window", kCenter, {0, 70}, size);
  w.window->AddComponent<engine::CanvasGroup>();
  auto* box = w.window->AddComponent<engine::Image>();
  box->sprite = "ui/panel";
  w.entry = w.window->AddComponent<engine::Animator>();
  w.entry->controller = "menus/PanelEntry";

  GameObject* header = node(w.window, "Header", kTop, {0, -40}, {size.x * 0.78f, 150});
  header->AddComponent<engine::Image>()->sprite = "ui/panel_header";
  header->GetComponent<engine::Image>()->raycastTarget = false;
  w.title = label(header, "Title", titleText, kCenter, {0, 0}, {size.x * 0.7f, 120}, MenuStyle::kTitleFont,
                  MenuStyle::kLight);

  w.close = button(w.window, "Close", "ui/btn_round_pink", kTopRight, {-20, 20},
                   {MenuStyle::kCloseButton, MenuStyle::kCloseButton}, closeAction);
  image(w.close->gameObject(), "Icon", "ui/icon_close", kCenter, {0, 0}, {70, 70});

  w.body = node(w.window, "Body", kTop, {0, 150}, {size.x - 2 * MenuStyle::kPadding, size.y - 200});
  w.body->transform().pivot = {0.5f, 0.0f};
  auto* column = w.body->AddComponent<engine::LayoutGroup>();
  column->kind = engine::LayoutGroup::Kind::Vertical;
  column->spacing = MenuStyle::kRowSpacing;
  column->paddingTop = MenuStyle::kRowSpacing;
  column->fitContent = false;
  w.container->SetActive(false);
  return w;
}

GameObject* MenuWindow::row(const std::string& name, float height) const {
  GameObject* r = GameObject::Create(name, body);
  r->transform().setRect({0.5f, 0}, {0, 0}, {body->transform().sizeDelta.x, height}, {0.5f, 0});
  return r;
}

engine::Button* MenuWindow::pillButton(GameObject* parent, const std::string& name, const std::string& labelText,
                                       const std::string& sprite, Vec2 anchor, Vec2 pos, float width,
                                       const std::string& action, std::vector<engine::Value> args) {
  engine::Button* b = button(parent, name, sprite, anchor, pos, {width, MenuStyle::kButtonHeight}, action, std::move(args));
  b->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;
  label(b->gameObject(), "Label", labelText, kCenter, {0, -4}, {width - 60, MenuStyle::kButtonHeight - 30},
        MenuStyle::kButtonFont, MenuStyle::kLight);
  return b;
}

engine::Text* MenuWindow::label(GameObject* parent, const std::string& name, const std::string& content, Vec2 anchor,
                                Vec2 pos, Vec2 size, int fontSize, Color color) {
  return text(parent, name, content, anchor, pos, size, fontSize, color);
}

engine::Text* MenuWindow::coinCounter(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos) {
  GameObject* g = node(parent, name, anchor, pos, {300, 90});
  g->AddComponent<engine::Image>()->sprite = "ui/bar_bg";
  g->GetComponent<engine::Image>()->raycastTarget = false;
  image(g, "Coin", "ui/coin", {0, 0.5f}, {8, 0}, {80, 80});
  engine::Text* t = text(g, "Balance", "0", {0, 0.5f}, {100, 0}, {185, 70}, MenuStyle::kBodyFont);
  t->alignment = engine::Text::Align::Right;
  t->wrap = false;
  return t;
}

}  // namespace velmora
