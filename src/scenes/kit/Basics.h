#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Layout.h"

namespace velmora::kit {

/// A root canvas object covering the screen, drawn in sorting order.
engine::GameObject* screen(const std::string& name, int sortingOrder = 0);
/// A text at a placement (font size 0: the style's body size; colour: the style's label white).
engine::Text* label(engine::GameObject* parent, const std::string& name, const Place& where, const std::string& text,
                    int fontSize = 0, engine::Color color = engine::Color::white());
/// A sprite at a placement that keeps its proportions and lets presses through.
engine::Image* picture(engine::GameObject* parent, const std::string& name, const Place& where,
                       const std::string& sprite);
/// A sprite stretched over its whole parent (a screen's background art); lets presses through.
engine::Image* backdrop(engine::GameObject* parent, const std::string& name, const std::string& sprite);

}  // namespace velmora::kit
