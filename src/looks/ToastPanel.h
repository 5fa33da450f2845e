#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The toast's handles: its own canvas over every panel, the card and its message.
struct ToastHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::GameObject> card;
  /// Fades the card; it never takes a press.
  engine::Weak<engine::CanvasGroup> group;
  engine::Weak<engine::Text> text;
  KIT_HANDLES(root, card, group, text)
};

/// Builds the toast as a root canvas drawn over every panel, its card hidden.
ToastHandles buildToastPanel();

}  // namespace velmora
