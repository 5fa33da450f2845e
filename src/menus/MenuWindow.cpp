/*
 * Builds the common frame of the menu's modal windows and the rows that fill it. build has to come
 * first: it sets the body and its width, which the row helpers use. handTo then passes on the
 * handles that a panel keeps.
 */
#include "menus/MenuWindow.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "menus/MenuStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

MenuWindow MenuWindow::build(const std::string& name, const std::string& titleText, Vec2 size, int sortingOrder) {
  const Style& st = style();
  MenuWindow w;
  w.root = screen(name, sortingOrder);
  PanelHandles h = panel(w.root, "Container", {.title = titleText, .size = size, .close = {}});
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
  // The inset comes off both sides: a window 900 wide with an inset of 40 would give rows of 820.
  w.bodyWidth = size.x - 2 * st.gap.panelInset;
  applyFlow(w.body->AddComponent<engine::LayoutGroup>(),
            {.spacing = st.gap.normal, .padding = {0, st.gap.normal, 0, 0}, .expand = true});
  w.container->SetActive(false);
  return w;
}

void MenuWindow::handTo(MenuWindowHandles& panel) const {
  panel.root = root;
  panel.container = container;
  panel.close = close;
}

// Gives the row a size but no position, which the column added in build works out.
GameObject* MenuWindow::row(const std::string& name, float height) const {
  return box(body, name, Place::sized({bodyWidth, height}));
}

// A font size of zero or less falls back to the body size.
engine::Text* MenuWindow::textRow(const std::string& name, float height, const std::string& text, int fontSize) const {
  const Style& s = style();
  return label(row(name, height), "Text", Place::fill(Padding::symmetric(s.gap.loose, 0)), text,
               fontSize > 0 ? fontSize : s.font.body, s.color.ink);
}

// The row takes the button's height, but the button's width is fixed at 560 whatever bodyWidth is,
// so the window must be wide enough to hold it.
engine::Button* MenuWindow::buttonRow(const std::string& rowName, const std::string& name, const std::string& text,
                                      const std::string& sprite, const Action& onClick) const {
  const Style& s = style();
  GameObject* r = row(rowName, s.size.button.y);
  return labelButton(r, name, Place::at(kCenter, {MenuStyle::kWideButton, s.size.button.y}), text, onClick, sprite)
      .button.get();
}

engine::Text* MenuWindow::balanceRow() const {
  const Style& s = style();
  CounterHandles c = coinCounter(row("Balance", s.size.counter.y), "Coins", Place::at(kCenter, s.size.counter));
  return c.amount.get();
}

}  // namespace velmora
