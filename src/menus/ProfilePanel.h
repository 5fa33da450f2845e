#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "menus/MenuWindowHandles.h"

namespace velmora {

/// The profile panel's handles: the name and age fields, the confirm button and the lookbook's entry.
struct ProfilePanel : MenuWindowHandles {
  engine::Weak<engine::InputField> name;
  engine::Weak<engine::InputField> age;
  engine::Weak<engine::Button> confirm;
  engine::Weak<engine::Button> lookbook;
  KIT_HANDLES(root, container, name, age, confirm, close, lookbook)
  /// Builds the panel.
  static ProfilePanel build();
};

}  // namespace velmora
