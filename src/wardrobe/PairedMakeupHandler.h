#pragma once
#include <string_view>

#include "engine/Inspector.h"
#include "wardrobe/MakeupHandler.h"

namespace velmora {

/// A make-up handler of two face layers (eye shadow, eyelashes): the brush shows with the buy
/// panel of a locked item, and closing the panel puts the face's own look back on an unbought
/// try-on.
class PairedMakeupHandler : public MakeupHandler {
 public:
  /// The match controller (registered as "__gameController").
  engine::Weak<engine::Component> gameController;
  /// The scene bindings.
  engine::Weak<engine::Component> _references;
  /// Declared for the authored layout; no operation reads it.
  bool conditionCheck = false;

  void Start() override;
  void ShowBuyingOptionsIfItemLocked() override;
  void CloseBuyPanel() override;

 protected:
  /// The scene binding holding the face's own sprite for the category.
  virtual std::string_view defaultBinding() const = 0;
  bool badgeAtStart() const override { return true; }
  void resetLayers() override { setLayers(bindingSprite(defaultBinding())); }
};

/// Registers the fields and the operations of a paired make-up handler under their authored names.
template <class T>
void describePairedMakeupHandler(engine::ClassBuilder<T>& cls) {
  describeItemHandler(cls);
  cls.field("__gameController", handlerField<T>(&T::gameController))
      .field("_references", handlerField<T>(&T::_references))
      .field("conditionCheck", handlerField<T>(&T::conditionCheck))
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
