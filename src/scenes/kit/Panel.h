#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Layout.h"

namespace velmora::kit {

/// What a panel looks like: its title, size and frame sprite, its close action and whether it
/// shades (and blocks) the screen behind it.
struct PanelSpec {
  std::string title{};
  /// Zero: the style's large panel.
  engine::Vec2 size{0, 0};
  /// Empty: the style's large panel sprite.
  std::string sprite{};
  /// The close button's action; with `closable` false there is no close button.
  Action close{};
  bool closable = true;
  /// A full-screen shade behind the panel that swallows presses.
  bool modal = true;
  /// Starts hidden (its controller shows it).
  bool hidden = false;
};

/// The parts of a panel. `root` is what a controller shows and hides.
struct PanelHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Image> frame;
  engine::Weak<engine::Text> title;
  engine::Weak<engine::Button> close;
  /// Where the panel's content goes, inside the frame's insets and below the header.
  engine::Weak<engine::GameObject> body;
  KIT_HANDLES(root, frame, title, body)
};

/// Tells when a pop-up panel comes into view, so the scene's sounds can answer it.
class PanelShown : public engine::Behaviour<PanelShown> {
 public:
  /// Raised each time a pop-up panel becomes active.
  static inline engine::Event<> opened;
  void OnEnable() override { opened.raise(); }
};

/// A panel centred in its parent (a canvas or a screen): frame, ribbon with the title, close
/// button at the top-right corner and a body for the content.
PanelHandles panel(engine::GameObject* parent, const std::string& name, const PanelSpec& spec);

/// The panel's body as one column filling it, its lines centred top to bottom `spacing` apart.
engine::LayoutGroup* bodyColumn(const PanelHandles& panel, const std::string& name, float spacing);

}  // namespace velmora::kit
