/*
 * Edits the text of an input field and mirrors it into its text graphic. Typed and assigned text
 * passes through one filter for broken UTF-8, control characters and the limit, while backspace
 * trims whole characters. An edit that changes the text refreshes the display before running the
 * change actions, so handlers see both up to date. Focus is held by Input, and the caret and
 * placeholder are derived from it on each refresh.
 */
#include "engine/ui/InputField.h"

#include "engine/Inspector.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

constexpr char kCaret = '|';

// Length of the UTF-8 sequence a lead byte starts (0 for a stray continuation byte).
size_t sequenceLength(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 0;
}

// Appends the characters of src to dst while dst has fewer than limit characters (0: no
// limit); control characters and broken sequences are dropped.
void appendLimited(std::string& dst, const std::string& src, int limit) {
  size_t count = utf8Length(dst);
  for (size_t i = 0; i < src.size();) {
    unsigned char b = static_cast<unsigned char>(src[i]);
    size_t n = sequenceLength(b);
    // A stray or cut-off sequence skips one byte only, so reading picks up again at the next valid
    // lead byte.
    if (n == 0 || i + n > src.size()) {
      ++i;
      continue;
    }
    bool whole = true;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(src[i + k]) & 0xC0) != 0x80) whole = false;
    if (!whole) {
      ++i;
      continue;
    }
    bool control = n == 1 && (b < 0x20 || b == 0x7F);
    if (!control) {
      // Tested only when a character is about to be added. With limit 3, "ab" plus "é1" takes the
      // two-byte é as the third character and stops at 1.
      if (limit > 0 && count >= static_cast<size_t>(limit)) return;
      dst.append(src, i, n);
      ++count;
    }
    i += n;
  }
}

}  // namespace

size_t utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char b : s)
    if ((b & 0xC0) != 0x80) ++n;
  return n;
}

ENGINE_INSPECT(InputField) {
  // Writes go through setText, so they obey the limit and run the change actions.
  cls.property("text", [](InputField& f) { return f.text; }, [](InputField& f, const std::string& t) { f.setText(t); });
  cls.field("characterLimit", &InputField::characterLimit);
  cls.field<bool>("interactable", &InputField::interactable);
  cls.field("textComponent", &InputField::textComponent);
  cls.field("placeholder", &InputField::placeholder);
  cls.field("onValueChanged", &InputField::onValueChanged);
  cls.field("onEndEdit", &InputField::onEndEdit);
  cls.field<Weak<Graphic>>("targetGraphic", &InputField::targetGraphic);
  cls.property("focused", [](InputField& f) { return f.isFocused(); });
  cls.property("enabled", [](InputField& f) { return f.enabled(); }, [](InputField& f, bool on) { f.setEnabled(on); });
  cls.op("setText", &InputField::setText);
  cls.op("activate", &InputField::activate);
  cls.op("deactivate", &InputField::deactivate);
}

void InputField::setText(const std::string& t) {
  std::string cut;
  appendLimited(cut, t, characterLimit);
  // Compares the filtered text, so an assignment that changes nothing after cutting runs no
  // actions.
  if (cut == text) return;
  text = std::move(cut);
  refreshDisplay();
  onValueChanged.invoke(this, text);
}

void InputField::activate() {
  if (!isInteractable()) return;
  Input::get().setFocus(this);
  // setFocus returns early if the field already has the focus, so the display is refreshed here as
  // well.
  refreshDisplay();
}

void InputField::deactivate() {
  if (isFocused()) Input::get().setFocus(nullptr);
}

bool InputField::isFocused() const { return Input::get().focused() == this; }

void InputField::typeText(const std::string& utf8) {
  if (!isInteractable()) return;
  std::string before = text;
  appendLimited(text, utf8, characterLimit);
  if (text == before) return;
  refreshDisplay();
  onValueChanged.invoke(this, text);
}

void InputField::backspace() {
  if (!isInteractable() || text.empty()) return;
  size_t i = text.size();
  while (i > 0 && (static_cast<unsigned char>(text[i - 1]) & 0xC0) == 0x80) --i;
  // i now sits just after the lead byte. For "aé" (61 C3 A9) it goes from 3 to 2, and erasing from
  // 1 leaves "a".
  text.erase(i > 0 ? i - 1 : 0);
  refreshDisplay();
  onValueChanged.invoke(this, text);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // A hidden field stops taking keys; its edit is dropped quietly, as the panel around it may be
  // going away.
  Input::get().dropFocus(this);
  // Must follow dropFocus, or the caret would stay in the graphic.
  refreshDisplay();
}

// Picks up direct writes to text, which refresh nothing themselves.
void InputField::LateUpdate() { refreshDisplay(); }

void InputField::onPointerClick(const PointerEvent&) { activate(); }

void InputField::refreshDisplay() {
  bool focused = isFocused();
  if (Text* t = textComponent.get()) {
    // Compared in place: an unchanged field costs no allocation per frame.
    size_t want = text.size() + (focused ? 1 : 0);
    bool same = t->text.size() == want && t->text.compare(0, text.size(), text) == 0 &&
                (!focused || t->text.back() == kCaret);
    if (!same) {
      t->text = text;
      if (focused) t->text.push_back(kCaret);
    }
  }
  if (Graphic* p = placeholder.get()) {
    bool show = text.empty() && !focused;
    if (p->enabled() != show) p->setEnabled(show);
  }
}

}  // namespace engine
