#pragma once

namespace engine {

class Component;
class GameObject;

/// True when the object is drawn: active in the hierarchy, every canvas above it (and on it)
/// enabled, and the product of the canvas-group opacities above it greater than zero.
bool isDrawn(const GameObject* go);
/// True when the component's object is drawn and the component itself is enabled.
bool isDrawn(const Component* c);

}  // namespace engine
