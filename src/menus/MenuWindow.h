#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Value.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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

  /// Builds a window of `size` whose close button runs `closeAction`.
  static MenuWindow build(const std::string& name, const std::string& title, engine::Vec2 size,
                          const std::string& closeAction, int sortingOrder);

  /// A row of the body, `height` high, placed by the body's column.
  engine::GameObject* row(const std::string& name, float height) const;
  /// A labelled pill button; its click runs `action` with args.
  static engine::Button* pillButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                                    const std::string& sprite, engine::Vec2 anchor, engine::Vec2 pos, float width,
                                    const std::string& action, std::vector<engine::Value> args = {});
  /// A text in the style table's ink colour.
  static engine::Text* label(engine::GameObject* parent, const std::string& name, const std::string& content,
                             engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, int fontSize,
                             engine::Color color);
  /// A coin icon with the balance text beside it; returns the text.
  static engine::Text* coinCounter(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                                   engine::Vec2 pos);
};

}  // namespace velmora
