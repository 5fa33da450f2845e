#pragma once
#include "engine/Component.h"
#include "engine/Inspector.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace velmora {

/// A result overlay (the win or the lose one): a panel group faded in and out, kept on the
/// match's end notification while active.
class FadedOverlay : public engine::Component {
 public:
  /// The panel group whose opacity display and hide set.
  engine::Weak<engine::CanvasGroup> containerGO;

  /// Opacity 1.
  void display();
  /// Opacity 0.
  void hide();
  /// Does nothing; kept on the match's end notification while active.
  void endedClicked() {}

  void OnEnable() override;
  void OnDisable() override;
};

/// Registers an overlay class's field and operations under their authored names.
template <class T>
void describeFadedOverlay(engine::ClassBuilder<T>& cls) {
  cls.instance([] { return static_cast<engine::Component*>(T::instance()); })
      .field("containerGO", static_cast<engine::Weak<engine::CanvasGroup> T::*>(&T::containerGO))
      .op("display", static_cast<void (T::*)()>(&T::display))
      .op("hide", static_cast<void (T::*)()>(&T::hide));
}

}  // namespace velmora
