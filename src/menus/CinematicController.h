#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Instance.h"
#include "menus/Cutscene.h"

namespace velmora {

/// Shows cut-scene objects by record index.
class CinematicController : public engine::Behaviour<CinematicController> {
 public:
  static inline engine::ClassInstance<CinematicController> _instance;
  std::vector<Cutscene> Cutscenes;
  /// Shows Cutscenes[Checkpoint].cutscene (the argument is the array index).
  void PlayCutScene(int Checkpoint);
  void Awake() override;
};

}  // namespace velmora
