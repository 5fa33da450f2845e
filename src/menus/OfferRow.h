#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

/// One advert-funded offer as a card: a picture, what it pays, its progress and its watch button.
struct OfferRow {
  engine::GameObject* card = nullptr;
  engine::Text* progress = nullptr;
  engine::Button* button = nullptr;
  /// Builds the card (width x height) under parent; its controller binds the button.
  static OfferRow build(engine::GameObject* parent, const std::string& name, const std::string& icon,
                        const std::string& reward, engine::Vec2 size);
};

}  // namespace velmora
