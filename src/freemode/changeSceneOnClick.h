#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"

namespace velmora::freemode {

/// The story's skip button: back to the menu, which then opens on the level grid.
class changeSceneOnClick : public engine::Behaviour<changeSceneOnClick> {
 public:
  engine::Weak<engine::AudioSource> unicornSound;
  engine::Weak<engine::AudioSource> mainMenuSound;
  /// The object that carries the level-grid marker.
  engine::Weak<engine::GameObject> openLevelSelctionScript;

  /// Skips the story.
  void skipScene();
  void Start() override;
};

}  // namespace velmora::freemode
