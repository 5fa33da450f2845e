#pragma once
// The panel kit in one include: style table, layout, checked bind and the widgets.
#include "scenes/kit/Basics.h"
#include "scenes/kit/Bind.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/CoinCounter.h"
#include "scenes/kit/ItemSlot.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Panel.h"
#include "scenes/kit/ProgressBar.h"
#include "scenes/kit/ScrollList.h"
#include "scenes/kit/SliderRow.h"
#include "scenes/kit/Sound.h"
#include "scenes/kit/Style.h"
#include "scenes/kit/TabBar.h"

namespace velmora::kit {
// The engine types every scene and panel builder names, so a file that uses the kit reads as
// a layout.
using engine::Color;
using engine::GameObject;
using engine::Vec2;
}  // namespace velmora::kit
