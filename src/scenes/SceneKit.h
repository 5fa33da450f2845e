#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Value.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Layout.h"

/// Small builders that make scene files read like a layout. Positions are reference pixels
/// (1080 x 1920, y down) relative to the anchor point in the parent.
namespace velmora::kit {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

/// An empty object of a fixed size at an anchor.
GameObject* node(GameObject* parent, const std::string& name, Vec2 anchor = kCenter, Vec2 pos = {}, Vec2 size = {});
/// An empty object filling its parent.
GameObject* fill(GameObject* parent, const std::string& name);
/// A root canvas filling the screen.
GameObject* canvas(const std::string& name, int sortingOrder = 0);
/// An image showing a sprite.
engine::Image* image(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 pos,
                     Vec2 size, bool preserveAspect = true);
/// An image filling its parent.
engine::Image* fullImage(GameObject* parent, const std::string& name, const std::string& sprite);
/// A text label.
engine::Text* text(GameObject* parent, const std::string& name, const std::string& content, Vec2 anchor, Vec2 pos,
                   Vec2 size, int fontSize, Color color = Color::rgba(255, 255, 255), bool bold = true);
/// A button on a sprite whose click runs `Class.operation` with args (on target, or the class instance).
engine::Button* button(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 pos,
                       Vec2 size, const std::string& action = {}, std::vector<engine::Value> args = {},
                       engine::Component* target = nullptr);
/// A horizontal bar: background, fill and optional knob.
engine::Slider* slider(GameObject* parent, const std::string& name, const std::string& bg, const std::string& fillSprite,
                       const std::string& knob, Vec2 anchor, Vec2 pos, Vec2 size);
/// A sound source on its own child object.
engine::AudioSource* audioSource(GameObject* parent, const std::string& name, std::shared_ptr<engine::AudioClip> clip,
                                 bool loop = false, float volume = 1.0f, bool music = false);

}  // namespace velmora::kit
