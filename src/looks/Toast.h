#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/RunWide.h"
#include "looks/ToastPanel.h"

namespace velmora {

/// A short message over every panel of the versus build, shown for a couple of seconds and
/// faded out; a new message replaces the one shown. It lives for the whole run (made on first
/// use), so a message outlasts the panel or scene that sent it. It never takes a press.
class Toast : public engine::Behaviour<Toast> {
 public:
  static inline engine::RunWideInstance<Toast> instance;
  /// Seconds a message stays fully shown, then the seconds it takes to fade (real time: a
  /// paused match does not hold it).
  static constexpr double kShownSeconds = 2.5;
  static constexpr double kFadeSeconds = 0.4;

  /// The run's toast, made (with its panel) when there is none yet.
  static Toast* ensure();
  /// Shows a message on the run's toast.
  static void show(const std::string& message);

  /// Takes the toast panel's handles.
  void bind(const ToastHandles& h) { handles_ = h; }
  /// Shows a message now, replacing any shown.
  void Show(const std::string& message);
  /// The message shown ("" when none).
  std::string text() const;
  /// Whether a message is on the screen.
  bool visible() const;

  void Awake() override;
  void Update() override;

 private:
  ToastHandles handles_;
  double left_ = 0;
};

}  // namespace velmora
