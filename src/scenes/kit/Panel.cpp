/*
 * Assembles a panel from a frame, a title ribbon, an optional close button and an empty body that
 * callers fill, with a full-screen shade around it when modal. The returned handles tell callers
 * what to hide (root) and where to add content (body).
 */
#include "scenes/kit/Panel.h"

#include "scenes/kit/Style.h"

namespace velmora::kit {

PanelHandles panel(engine::GameObject* parent, const std::string& name, const PanelSpec& spec) {
  const Style& s = style();
  PanelHandles h;
  engine::GameObject* holder = parent;
  if (spec.modal) {
    // The shade is the root, so hiding the panel also lifts the block on the screen behind it.
    engine::GameObject* shade = box(parent, name, Place::fill());
    auto* img = shade->AddComponent<engine::Image>();
    img->color = s.color.shade;
    holder = shade;
  }
  // Both dimensions must be positive, or the style's size replaces the pair.
  engine::Vec2 size = spec.size.x > 0 && spec.size.y > 0 ? spec.size : s.size.panel;
  // The given name goes to the outermost object, which is the shade when modal and the frame
  // otherwise, so it names the root either way.
  engine::GameObject* frameObj = box(holder, spec.modal ? "Frame" : name, Place::at(kCenter, size));
  auto* frame = frameObj->AddComponent<engine::Image>();
  frame->sprite = spec.sprite.empty() ? s.sprite.panel : spec.sprite;
  h.root = spec.modal ? holder : frameObj;
  h.frame = frame;

  // The ribbon stays at least 20 inside each side of the frame: a 700 ribbon on a 600 panel is cut
  // to 560. The negative offset lifts it above the frame's top edge, since y runs down.
  engine::GameObject* header =
      box(frameObj, "Header", Place::at(kTop, {std::min(s.size.header.x, size.x - 40), s.size.header.y},
                                        {0, -s.size.headerRise}));
  auto* ribbon = header->AddComponent<engine::Image>();
  ribbon->sprite = s.sprite.header;
  ribbon->color = s.fill.ribbon;
  ribbon->raycastTarget = false;
  auto* title = box(header, "Title", Place::fill({70, 20, 70, 50}))->AddComponent<engine::Text>();
  title->text = spec.title;
  title->fontSize = s.font.title;
  title->bold = true;
  title->color = s.color.title;
  h.title = title;

  // Without a close button h.close stays empty, which a checked bind accepts because close is not
  // in the panel's KIT_HANDLES list.
  if (spec.closable) {
    ButtonHandles close = iconButton(frameObj, "CloseButton", Place::at(kTopRight, s.size.closeButton, {20, -20}),
                                     s.sprite.close, spec.close);
    h.close = close.button;
  }
  h.body = box(frameObj, "Body",
               Place::fill({s.gap.panelInset, s.gap.panelTop, s.gap.panelInset, s.gap.panelInset}));
  // A pop-up announces itself each time it comes into view.
  if (spec.modal) h.root->AddComponent<PanelShown>();
  if (spec.hidden) h.root->SetActive(false);
  return h;
}

engine::LayoutGroup* bodyColumn(const PanelHandles& panel, const std::string& name, float spacing) {
  return column(panel.body.get(), name, Place::fill(), {.spacing = spacing, .main = engine::LayoutGroup::Align::Center});
}

}  // namespace velmora::kit
