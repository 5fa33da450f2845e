#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The toast: a strip that shows a message for a moment (its animator hides it again).
struct ToastHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::GameObject> backdrop;
  engine::Weak<engine::Text> text;
  KIT_HANDLES(root, backdrop, text)
};
/// Builds the toast, hidden, near the bottom of a canvas.
ToastHandles buildToastPanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
