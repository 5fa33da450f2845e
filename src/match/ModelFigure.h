#pragma once
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/SpriteRenderer.h"
#include "match/ModelRig.h"

namespace velmora {

/// A model drawn from the rig: one object per layer in the rig's order (two-sided layers as a
/// left piece and a mirrored right piece), the defaults and extra slots the match needs, and a
/// canvas over the figure for particle effects and brushes. Built in the model frame's own
/// pixels, so the rig's numbers place everything; the root is scaled to fit its place.
struct ModelFigure {
  /// What to draw the figure with.
  struct Spec {
    std::string name;
    /// Layer sprites by layer name (the model set's body, face, ...; defaults for the rest).
    std::map<std::string, std::string> sprites;
    /// Sprite renderer order of the lowest layer; layers count up from it.
    int orderBase = 0;
    /// Height the figure is shown at, in reference pixels.
    float height = 1200;
    /// Whether to give it particle effects and make-up brushes (the player's model).
    bool effects = false;
    /// The idle blink it plays (a state of match/Blink), so two models do not blink together.
    std::string blink = "Blink";
  };

  engine::GameObject* root = nullptr;
  /// The canvas over the figure holding particles and brushes (null without effects).
  engine::GameObject* fx = nullptr;
  /// Every drawn slot by object name: a rig layer ("dress"), a two-sided piece ("blushLeft",
  /// "blushRight") or an extra slot ("defaultTop", "hairItem", "closedEye2", "hat", "locket").
  std::map<std::string, engine::Weak<engine::SpriteRenderer>> renderers;
  /// Particle effect objects by name ("dressParticles", ...), inactive until an item goes on.
  std::map<std::string, engine::Weak<engine::GameObject>> particles;
  /// Make-up brushes by name ("LipstickBrush", "MascaraBrush", "EyeshadowBrush"), hidden.
  std::map<std::string, engine::Weak<engine::GameObject>> brushes;

  /// The renderer of a slot, or null (a name the rig does not have).
  engine::SpriteRenderer* renderer(const std::string& slot) const;
  /// A particle object or brush by name, or null.
  engine::GameObject* particle(const std::string& name) const;
  engine::GameObject* brush(const std::string& name) const;

  /// Builds a figure under parent, its root anchored at the parent's top centre.
  static ModelFigure build(engine::GameObject* parent, const Spec& spec, const ModelRig& rig = ModelRig::get());
};

}  // namespace velmora
