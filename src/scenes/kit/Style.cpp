#include "scenes/kit/Style.h"

namespace velmora::kit {

const Style& style() {
  // Built on first use: panels are built from static scene builders at any time after start-up.
  static const Style table;
  return table;
}

engine::Color Style::labelFill(const std::string& id) const {
  if (id == sprite.buttonGreen) return fill.green;
  if (id == sprite.buttonPink) return fill.pink;
  if (id == sprite.buttonPurple) return fill.purple;
  return engine::Color::white();
}

}  // namespace velmora::kit
