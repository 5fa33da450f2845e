#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// Keeps the toast's picture shown exactly while its message object is active.
class toast : public engine::Behaviour<toast> {
 public:
  engine::Weak<engine::GameObject> OpenToast;
  engine::Weak<engine::GameObject> toastObject;
  void Update() override;
};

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
