#pragma once
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindowHandles.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

/// The parts of one modal menu window, a kit panel on its own screen: the root canvas stays
/// active (its controller lives there), the container (the panel's shade, which takes the
/// presses meant for what lies beneath) is switched by display/hide, and the frame carries the
/// entry animation, the title, the close button and a column that places the body's rows.
struct MenuWindow {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::GameObject* window = nullptr;
  engine::Animator* entry = nullptr;
  engine::Text* title = nullptr;
  engine::Button* close = nullptr;
  engine::GameObject* body = nullptr;
  /// Width of the body's rows.
  float bodyWidth = 0;

  /// Builds a window of `size`, hidden; its panel's controller binds the close button.
  static MenuWindow build(const std::string& name, const std::string& title, engine::Vec2 size,
                          int sortingOrder = MenuStyle::kPanelOrder);
  /// Builds a window (see build) with the handles of its panel type, root, container and close
  /// button filled in: `auto [w, p] = MenuWindow::open<ShopPanel>("ShopPanel", "Shop", size);`.
  template <class Panel>
  static std::pair<MenuWindow, Panel> open(const std::string& name, const std::string& title, engine::Vec2 size,
                                           int sortingOrder = MenuStyle::kPanelOrder) {
    std::pair<MenuWindow, Panel> made{build(name, title, size, sortingOrder), Panel{}};
    made.first.handTo(made.second);
    return made;
  }

  /// Hands the window's root, container and close button to its panel's handles.
  void handTo(MenuWindowHandles& panel) const;
  /// A row of the body, `height` high, placed by the body's column.
  engine::GameObject* row(const std::string& name, float height) const;
  /// A row holding one text across it, in ink (font 0: the body size).
  engine::Text* textRow(const std::string& name, float height, const std::string& text, int fontSize = 0) const;
  /// A row holding one wide pill button with a label.
  engine::Button* buttonRow(const std::string& rowName, const std::string& name, const std::string& label,
                            const std::string& sprite, const kit::Action& onClick = {}) const;
  /// The "Balance" row: the coin counter centred; returns its figure.
  engine::Text* balanceRow() const;
};

}  // namespace velmora
