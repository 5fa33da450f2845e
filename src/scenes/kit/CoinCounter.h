#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"
#include "scenes/kit/Layout.h"

namespace velmora::kit {

/// The parts of a counter: its backing, icon and figure.
struct CounterHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Text> amount;
  KIT_HANDLES(root, icon, amount)
};

/// A figure beside an icon on a dark rounded backing (the coin counter's look), for coins,
/// energy and the like.
CounterHandles counter(engine::GameObject* parent, const std::string& name, const Place& where,
                       const std::string& icon, const std::string& initial = "0");
/// The coin counter: a counter with the coin icon.
CounterHandles coinCounter(engine::GameObject* parent, const std::string& name, const Place& where);

}  // namespace velmora::kit
