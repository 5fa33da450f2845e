#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The preview screen's handles: back to dressing (the submit button carries its own action).
struct PreviewHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Button> backButton;
  KIT_HANDLES(root, backButton)
};

/// Builds the preview screen on the match canvas, hidden; its buttons run the match
/// controller's hidePreviewPanel and showSubmitPanel.
PreviewHandles buildPreviewPanel(engine::GameObject* screen);

}  // namespace velmora
