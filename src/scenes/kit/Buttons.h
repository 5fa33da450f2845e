#pragma once
#include <functional>
#include <string>
#include <utility>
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

/// Binds a button's click to a typed call on its controller, in one checked call. The click
/// keeps the registered name of the operation it stands for (`Class.operation` with its
/// arguments), so the console, scenarios and the scene check still know it by that name; a name
/// that is no registered operation taking those arguments, or a missing button, is reported
/// against the panel like a missing handle. `call` is a member function or takes `C&`; it is
/// skipped once the controller is gone. True when nothing was wrong.
template <class C, class Fn>
bool onClick(const std::string& panel, engine::Button* button, const std::string& name, C* controller, Fn call,
             std::vector<engine::Value> args = {}) {
  std::string problem = detail::operationProblem(name, args);
  if (!button) problem = "button for '" + name + "' is missing";
  if (!problem.empty()) {
    BindFaults::report({panel, name, detail::describe(controller), detail::objectPath(controller), problem});
    if (!button) return false;
  }
  engine::Weak<C> self(controller);
  button->onClick.add(name, std::move(args), std::function<void()>([self, call] {
                        if (C* c = self.get()) std::invoke(call, *c);
                      }));
  return problem.empty();
}

}  // namespace velmora::kit
