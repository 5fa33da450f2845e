#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"
#include "scenes/kit/Layout.h"

namespace velmora::kit {

/// A named action for a control: `Class.operation` with its arguments, run on target (or, with
/// none, on the class-wide instance). Empty: the control gets no action here (its controller
/// adds one when it binds).
struct Action {
  std::string name{};
  std::vector<engine::Value> args{};
  engine::Component* target = nullptr;
};

/// The parts of a button made by the kit.
struct ButtonHandles {
  engine::Weak<engine::Button> button;
  engine::Weak<engine::Image> background;
  /// The icon on an icon button (none on a label button).
  engine::Weak<engine::Image> icon;
  /// The label of a label button (none on an icon button).
  engine::Weak<engine::Text> label;
  KIT_HANDLES(button, background)
};

/// A pill button with a label (style: pink pill, button font).
ButtonHandles labelButton(engine::GameObject* parent, const std::string& name, const Place& where,
                          const std::string& label, const Action& onClick = {}, const std::string& sprite = {});
/// A round button with an icon (style: pink round button, icon size).
ButtonHandles iconButton(engine::GameObject* parent, const std::string& name, const Place& where,
                         const std::string& icon, const Action& onClick = {}, const std::string& sprite = {});
/// A button that is just its sprite, kept in proportion (a level tile, a model slot); content
/// goes on the button's object.
ButtonHandles spriteButton(engine::GameObject* parent, const std::string& name, const Place& where,
                           const std::string& sprite, const Action& onClick = {});
/// Adds an action to a button's click list (nothing for an empty action).
void addAction(engine::Button* button, const Action& action);

}  // namespace velmora::kit
