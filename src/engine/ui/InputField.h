#pragma once
#include <string>

#include "engine/ui/Actions.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

/// A one-line text entry. A click focuses it (SDL text input starts on the windowed backend);
/// typed text is appended up to `characterLimit` characters (0: no limit), backspace removes the
/// last character, return or a press elsewhere ends the edit.
class InputField : public Behaviour<InputField, Selectable> {
 public:
  /// The entered text; writing it directly skips the change actions.
  std::string text;
  /// Maximum number of characters (UTF-8 code points); 0 means no limit.
  int characterLimit = 0;
  /// The text graphic that shows `text` (with a caret while focused).
  Weak<Text> textComponent;
  /// Shown while `text` is empty.
  Weak<Graphic> placeholder;
  /// Runs with the new text after every change.
  ActionList<std::string> onValueChanged;
  /// Runs with the text when the edit ends.
  ActionList<std::string> onEndEdit;

  /// Replaces the text (cut to the limit) and runs the change actions if it changed.
  void setText(const std::string& t);
  /// Focuses the field for typing.
  void activate();
  /// Ends the edit (runs the end-edit actions when it was focused).
  void deactivate();
  /// True while it has the keyboard focus.
  bool isFocused() const;

  /// Appends typed UTF-8 text within the limit (control characters dropped).
  void typeText(const std::string& utf8);
  /// Removes the last character.
  void backspace();

  void OnDisable() override;
  void LateUpdate() override;
  bool handlesPress() const override { return true; }
  void onPointerClick(const PointerEvent& e) override;
  /// Shows the text (and the caret while focused) in the text graphic and switches the placeholder.
  void refreshDisplay();
};

/// Number of UTF-8 code points in s.
size_t utf8Length(const std::string& s);

}  // namespace engine
