#pragma once
#include "engine/Component.h"

namespace velmora {

/// The level button of the tutorial level family.
class MainMenuUI : public engine::Behaviour<MainMenuUI> {
 public:
  /// Stores the level under "SelectedLevel" and loads the tutorial level scene.
  void SelectLevel(int levelIndex);
};

}  // namespace velmora
