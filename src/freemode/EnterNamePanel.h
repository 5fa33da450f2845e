#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "scenes/kit/Panel.h"

namespace velmora::freemode {

/// A panel with the player's name field: the first-run question and the profile.
struct NamePanelHandles {
  kit::PanelHandles panel;
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::InputField> name;
  KIT_HANDLES(root, name)
};
/// The first-run panel asking for the player's name.
using EnterNameHandles = NamePanelHandles;

/// Builds the name field, `width` wide, in `rows` and under it the button (`button` named, saying
/// `caption`) that keeps the name.
engine::InputField* buildNameField(engine::GameObject* rows, float width, const std::string& button,
                                   const std::string& caption);
/// Builds the name panel, hidden.
EnterNameHandles buildEnterNamePanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
