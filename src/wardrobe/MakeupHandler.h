#pragma once
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

/// The make-up application shared by lipstick, eye shadow and eyelashes: every tap shows the
/// brush, blocks input and fades the item in on the face; the tap never takes the item off.
class MakeupApplication {
 public:
  /// Alphas of the fade, one per step.
  static constexpr float kFadeAlphas[] = {0.0f, 0.2f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f};

  /// Shows or hides a brush of the scene bindings by field name.
  static void showBrush(std::string_view brush, bool on);
  /// Shows or hides the match controller's input blocker.
  static void showBlocker(bool on);
  /// Plays a brush animation state on the match controller's brush animator (layer 0, time 0).
  static void playBrush(const std::string& state);
};

/// An item handler whose category is put on by the make-up application.
class MakeupHandler : public ItemHandler {
 public:
  /// The timed fade of one application (the tap starts it).
  engine::Routine applyLipstick() {
    const std::string sprite = this->item().item;
    MakeupApplication::showBlocker(true);
    MakeupApplication::playBrush(std::string(animationState()));
    setAlpha(MakeupApplication::kFadeAlphas[0]);
    this->setLayers(sprite);
    co_await engine::Seconds(1.0);
    for (size_t i = 1; i + 1 < std::size(MakeupApplication::kFadeAlphas); ++i) {
      setAlpha(MakeupApplication::kFadeAlphas[i]);
      co_await engine::Seconds(stepWait());
    }
    setAlpha(1.0f);
    MakeupApplication::showBrush(brushName(), false);
    MakeupApplication::showBlocker(false);
  }

 protected:
  /// The scene bindings' brush object of the category.
  virtual std::string_view brushName() const = 0;
  /// The brush animation state.
  virtual std::string_view animationState() const = 0;
  /// Seconds between the fade steps after the first.
  virtual double stepWait() const = 0;

  void wear() override {
    MakeupApplication::showBrush(brushName(), true);
    this->StartCoroutine(applyLipstick());
    this->setLayers(this->item().item);
    this->writePoints();
  }

  void setAlpha(float a) {
    for (size_t i = 0; i < 2; ++i)
      if (auto* r = this->layer(i)) r->color = engine::Color{1.0f, 1.0f, 1.0f, a};
  }
};

}  // namespace velmora
