/*
 * Assembles the common parts of the menu's modal windows from kit primitives. MenuWindow::build
 * makes the screen, the panel, the entry animator and the body column, and returns pointers to
 * them in one struct. A panel then adds its content through row, which depends on the body and the
 * width that build stored. The static helpers use no window state, so they can decorate an object
 * under any parent.
 */
#include "menus/MenuWindow.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "menus/MenuStyle.h"
#include "scenes/SceneKit.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

MenuWindow MenuWindow::build(const std::string& name, const std::string& titleText, Vec2 size,
                             const std::string& closeAction, int sortingOrder) {
  const kit::Style& st = kit::style();
  MenuWindow w;
  w.root = kit::screen(name, sortingOrder);
  kit::PanelHandles h = kit::panel(w.root, "Container", {.title = titleText, .size = size, .close = {closeAction}});
  w.container = h.root;
  w.window = h.frame->gameObject();
  // Below the top bar, so the coin counter and the energy meter stay in view.
  w.window->transform().anchoredPosition.y = MenuStyle::kWindowDrop;
  w.window->AddComponent<engine::CanvasGroup>();
  w.entry = w.window->AddComponent<engine::Animator>();
  w.entry->controller = "menus/PanelEntry";
  w.title = h.title;
  w.close = h.close;
  w.body = h.body;
  // The inset comes off both sides: with an inset of 40, a window 1000 wide would get rows 920
  // wide.
  w.bodyWidth = size.x - 2 * st.gap.panelInset;
  kit::applyFlow(w.body->AddComponent<engine::LayoutGroup>(),
                 {.spacing = st.gap.normal, .padding = {0, st.gap.normal, 0, 0}, .expand = true});
  // The window starts hidden, once its parts are in place; a controller's display switches the
  // container on.
  w.container->SetActive(false);
  return w;
}

GameObject* MenuWindow::row(const std::string& name, float height) const {
  return kit::box(body, name, kit::Place::sized({bodyWidth, height}));
}

engine::Button* MenuWindow::pillButton(GameObject* parent, const std::string& name, const std::string& labelText,
                                       const std::string& sprite, Vec2 anchor, Vec2 pos, float width,
                                       const std::string& action, std::vector<engine::Value> args) {
  engine::Button* b = button(parent, name, sprite, anchor, pos, {width, MenuStyle::kButtonHeight}, action, std::move(args));
  // Lets the sprite stretch to the requested width while the height stays fixed.
  b->gameObject()->GetComponent<engine::Image>()->preserveAspect = false;
  // The caption is inset from the pill, so a width of 560 leaves it 500 by 110. OfferRow looks
  // this child up by the name "Label" to shift it, so the name must stay.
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
  // Right alignment keeps the last digit in place as the balance grows.
  t->alignment = engine::Text::Align::Right;
  t->wrap = false;
  return t;
}

}  // namespace velmora
