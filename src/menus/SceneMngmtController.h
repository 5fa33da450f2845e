#pragma once
#include "catalog/LevelData.h"
#include "engine/Component.h"
#include "engine/RunWide.h"

namespace velmora {

/// The scene loader: loads the scenes named by `Scenes`, replacing or additively.
class SceneMngmtController : public engine::Behaviour<SceneMngmtController> {
 public:
  static inline engine::RunWideInstance<SceneMngmtController> _instance;
  /// The run's scene loader (registered, else found in the loaded scenes).
  static SceneMngmtController* instance() { return _instance.get(); }
  /// Loads the scene named by i; additive adds it to the open scenes.
  void LoadScene(Scenes i, bool Additive);
  void Awake() override;
};

}  // namespace velmora
