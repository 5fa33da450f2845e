#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"

namespace velmora {

/// Shows cut-scene objects by record index.
class CinematicController : public engine::Behaviour<CinematicController> {
 public:
  static inline engine::ClassInstance<CinematicController> _instance;
  /// One authored cut-scene record: its checkpoint, its wait and the object it shows.
  struct Cutscene {
    int checkpoint = 0;
    float waittime = 0.0f;
    engine::Weak<engine::GameObject> cutscene;
  };
  std::vector<Cutscene> Cutscenes;
  /// Shows Cutscenes[Checkpoint].cutscene (the argument is the array index).
  void PlayCutScene(int Checkpoint);
  void Awake() override;
};

}  // namespace velmora
