/*
 * Shared layout helpers for the free mode's pop-ups, with gaps and sizes read from the kit style.
 */
#include "freemode/FreePanel.h"

#include "scenes/kit/Style.h"

namespace velmora::freemode {

using namespace kit;

engine::LayoutGroup* centredRows(const PanelHandles& panel) {
  return bodyColumn(panel, "Rows", style().gap.normal);
}

// The height is one small button, matching the children buildFreeSettingsPanel puts in it.
engine::LayoutGroup* buttonRow(engine::GameObject* parent, const std::string& name) {
  const Style& s = style();
  return row(parent, name, Place::sized({s.size.panelSmall.x, s.size.buttonSmall.y}),
             {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
}

}  // namespace velmora::freemode
