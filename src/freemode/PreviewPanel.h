#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The preview backdrop behind the model and its back and submit buttons.
struct PreviewHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Button> back, submit;
  KIT_HANDLES(root, back, submit)
};

/// Builds the preview backdrop (shown by "showPreviewBg") under the model's layer of a canvas.
PreviewHandles buildPreviewPanel(engine::GameObject* canvas, const std::string& background);

}  // namespace velmora::freemode
