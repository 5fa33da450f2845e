#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/kit/Bind.h"
#include "scenes/kit/Layout.h"

namespace velmora::kit {

/// How a scroll list flows: its axis and how its content is laid out (a row or column, or a
/// grid when `columns` is above zero).
struct ScrollSpec {
  bool horizontal = false;
  Flow flow{};
  /// Grid lists: the columns and every cell's size (vertical lists only).
  int columns = 0;
  engine::Vec2 cell{0, 0};
};

/// The parts of a scroll list: items go under `content`, which `layout` places and sizes.
struct ScrollListHandles {
  engine::Weak<engine::ScrollRect> scroll;
  engine::Weak<engine::GameObject> viewport;
  engine::Weak<engine::GameObject> content;
  engine::Weak<engine::LayoutGroup> layout;
  KIT_HANDLES(scroll, viewport, content, layout)
};

/// A clipped list the player drags and flings along one axis; its content grows with its items.
ScrollListHandles scrollList(engine::GameObject* parent, const std::string& name, const Place& where,
                             const ScrollSpec& spec = {});

}  // namespace velmora::kit
