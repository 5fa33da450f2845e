#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace velmora {

/// Rasterizes, a few at a time over the first frames of the match, the sprites and texts of
/// screens that are hidden when the match starts (the opponent, the submit, result and rewards
/// panels), at the sizes they will be drawn, so the frame that shows them finds them cached. From
/// the second frame on it also hands every wardrobe category's item icons to the raster workers.
class ScreenPrefetch : public engine::Behaviour<ScreenPrefetch> {
 public:
  ScreenPrefetch();
  ScreenPrefetch(const ScreenPrefetch& other);
  ~ScreenPrefetch() override;

  static inline engine::ClassInstance<ScreenPrefetch> instance;

  /// The hidden subtrees to warm (inactive objects below them included).
  std::vector<engine::Weak<engine::GameObject>> roots;
  /// Pictures and texts made per frame.
  int perFrame = 4;

  /// Warms a subtree whose pictures changed (gathered at the next frame's end).
  void warm(engine::GameObject* root);

  /// Pictures and texts still to make (counted when the first frame is drawn).
  int pending() const;
  /// Pictures and texts made so far.
  int done() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Warmer;
  std::unique_ptr<Warmer> warmer_;
};

}  // namespace velmora
