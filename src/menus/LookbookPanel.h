#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "looks/LookRecord.h"
#include "scenes/kit/Bind.h"
#include "scenes/kit/ScrollList.h"
#include "menus/MenuWindowHandles.h"

namespace velmora {

/// One thumbnail of the lookbook grid: the tappable cell, its contents (hidden until the cell comes
/// near the view: the place its look picture goes and its caption) and its badge.
struct LookbookThumb {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Button> button;
  engine::Weak<engine::GameObject> contents;
  engine::Weak<engine::GameObject> pictureMount;
  engine::Weak<engine::GameObject> badge;
  engine::Weak<engine::Text> title;
  engine::Weak<engine::Text> date;
  engine::Weak<engine::Text> result;
};

/// The lookbook panel's handles: a scrolling grid of the kept looks, newest first, and the line
/// shown instead when there is none yet.
struct LookbookPanel : MenuWindowHandles {
  engine::Weak<engine::Text> count;
  kit::ScrollListHandles grid;
  engine::Weak<engine::GameObject> empty;
  KIT_HANDLES(root, container, count, grid.scroll, grid.content, empty, close)

  /// The size a thumbnail's look picture is drawn at.
  static engine::Vec2 pictureSize();
  /// Builds the panel, hidden.
  static LookbookPanel build();
  /// Adds the cell of look `index` to the grid: its caption (level, date, score) and a place for
  /// its picture; a tap runs `Lookbook.show index`.
  LookbookThumb addThumb(int index, const LookRecord& look) const;
};

}  // namespace velmora
