/*
 * Tests sliders and input fields from the user's side, with pointer, key and text events, and from
 * the code's side, with setters and the inspector. Each fixture loads one control and a probe
 * whose methods are attached to the control's change action by name. The probe's call list then
 * shows both the values sent and how often the action ran. Events take effect when a frame runs,
 * so the helpers for typing and keys queue their input and then step one frame.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "engine/Inspector.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using uitest::makeCanvas;
using uitest::makeRect;

namespace {

/// Receives the change actions of the controls under test.
class ControlProbe : public Behaviour<ControlProbe> {
 public:
  static inline ClassInstance<ControlProbe> instance;
  std::vector<std::string> calls;
  void Awake() override { instance = this; }
  // The channel is the fixed argument stored with the action, and the control appends its new
  // value after it: setting 0.25 records "music=0.25".
  void volume(const std::string& channel, float v) { calls.push_back(channel + "=" + valueToString(v)); }
  void named(const std::string& n) { calls.push_back("name:" + n); }
};

ENGINE_INSPECT(ControlProbe) {
  cls.op("volume", &ControlProbe::volume);
  cls.op("named", &ControlProbe::named);
}

class SliderTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    load([this] {
      probe = GameObject::Create("Probe")->AddComponent<ControlProbe>();
      auto* go = makeRect(makeCanvas(), "Music", {140, 900, 800, 60});
      go->AddComponent<Image>();
      slider = go->AddComponent<Slider>();
      auto* fill = GameObject::Create("Fill", go);
      fill->transform().stretch();
      // The fill lies over the track, so it is taken out of hit testing and presses reach the
      // slider's own image.
      fill->AddComponent<Image>()->raycastTarget = false;
      slider->fillRect = fill;
      slider->onValueChanged.add("ControlProbe.volume", {"music"});
    });
  }
  ControlProbe* probe = nullptr;
  Slider* slider = nullptr;
};

// Four calls give two notifications: 0.25 is new, its repeat changes nothing, 7 is clamped to the
// maximum of 1, and 0.5 is set silently.
TEST_F(SliderTest, ChangeActionsGetTheNewValueLastAndRunOnlyOnChange) {
  slider->setValue(0.25f);
  slider->setValue(0.25f);
  slider->setValue(7.0f);
  slider->setValueWithoutNotify(0.5f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"music=0.25", "music=1"}));
  EXPECT_FLOAT_EQ(slider->value, 0.5f);

  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  // With whole numbers on and a range of 0 to 10, 3.6 is rounded to 4.
  slider->setValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value, 4.0f);
  // The console writes the value through the inspector, which notifies like setValue.
  std::string err;
  ASSERT_TRUE(Inspector::get().find("Slider")->field("value")->set(slider, Value(2), err)) << err;
  EXPECT_EQ(probe->calls.back(), "music=2");
}

TEST_F(SliderTest, PressAndDragAlongTheTrackSetTheValue) {
  // The track starts at x 140 and is 800 wide, so 340 gives (340 - 140) / 800 = 0.25 and 740 gives
  // 0.75.
  down({340, 930});
  frame();
  EXPECT_NEAR(slider->value, 0.25f, 1e-4);
  move({740, 930});
  frame();
  EXPECT_NEAR(slider->value, 0.75f, 1e-4);
  // Past the end of the track the value stays at the maximum.
  move({1000, 930});
  up({1000, 930});
  frame();
  EXPECT_FLOAT_EQ(slider->value, 1.0f);
  // The fill shows the value through its right anchor, which sits at the full width when the value
  // is at the maximum.
  EXPECT_FLOAT_EQ(slider->fillRect->transform().anchorMax.x, 1.0f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"music=0.25", "music=0.75", "music=1"}));

  slider->interactable = false;
  tap({340, 930});
  EXPECT_FLOAT_EQ(slider->value, 1.0f);
}

class InputFieldTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // Records each switch of text input, on with focus and off when the edit ends.
    Input::get().textInputHook = [this](bool on) { hook.push_back(on); };
    load([this] {
      probe = GameObject::Create("Probe")->AddComponent<ControlProbe>();
      auto* go = makeRect(makeCanvas(), "Name", {140, 600, 800, 120});
      go->AddComponent<Image>();
      field = go->AddComponent<InputField>();
      auto* label = GameObject::Create("Text", go);
      label->transform().stretch();
      field->textComponent = label->AddComponent<Text>();
      auto* hint = GameObject::Create("Placeholder", go);
      hint->transform().stretch();
      field->placeholder = hint->AddComponent<Text>();
      field->onEndEdit.add("ControlProbe.named");
    });
  }
  void TearDown() override {
    // The hook captures this fixture, and Input outlives it, so the hook is cleared before the
    // fixture goes away.
    Input::get().textInputHook = nullptr;
    UiFixture::TearDown();
  }
  void type(const std::string& s) {
    Input::get().queueText(s);
    frame();
  }
  void key(int k) {
    Input::get().queueKey(k);
    frame();
  }
  ControlProbe* probe = nullptr;
  InputField* field = nullptr;
  std::vector<bool> hook;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndStopsAtTheCharacterLimit) {
  field->characterLimit = 4;
  type("ignored");
  EXPECT_EQ(field->text, "");
  tap({540, 660});
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(hook, (std::vector<bool>{true}));
  type("h\xC3\xA9");  // "hé": two characters, three bytes
  // Only two of the three letters fit: "hé" already uses two of the four characters, so the "o" is
  // dropped. The limit counts characters, not bytes.
  type("llo");
  EXPECT_EQ(field->text, "h\xC3\xA9ll");
  // The caret is part of the displayed text only. The field's own text never contains it.
  EXPECT_EQ(field->textComponent->text, "h\xC3\xA9ll|");
  EXPECT_FALSE(field->placeholder->enabled());
  key(SDLK_BACKSPACE);
  key(SDLK_BACKSPACE);
  EXPECT_EQ(field->text, "h\xC3\xA9");
  // Removes both bytes of the "é" at once. Cutting a single byte would leave invalid UTF-8.
  key(SDLK_BACKSPACE);
  EXPECT_EQ(field->text, "h");
  // The tab and the control character are filtered out and only "a" is added. The literal is split
  // because "a" is a hex digit and would otherwise join the \x01 escape.
  type("\t\x01" "a");
  EXPECT_EQ(field->text, "ha");
  key(SDLK_RETURN);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(hook, (std::vector<bool>{true, false}));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"name:ha"}));
  EXPECT_EQ(field->textComponent->text, "ha");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEditAndSetTextKeepsTheLimit) {
  tap({540, 660});
  type("Ann");
  tap({540, 1500});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"name:Ann"}));

  field->characterLimit = 3;
  // The limit applies to text set by code as well, so three characters remain.
  field->setText("Josephine");
  EXPECT_EQ(field->text, "Jos");
  field->setText("");
  frame();
  EXPECT_TRUE(field->placeholder->enabled());

  field->interactable = false;
  tap({540, 660});
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, HidingTheFocusedFieldDropsTheFocusQuietly) {
  tap({540, 660});
  ASSERT_TRUE(field->isFocused());
  // No frame runs before the next check, so the focus must be dropped during the deactivation
  // itself. The end-edit action does not run, unlike after Return or a press elsewhere.
  field->gameObject()->SetActive(false);
  EXPECT_EQ(Input::get().focused(), nullptr);
  type("x");
  EXPECT_EQ(field->text, "");
  EXPECT_TRUE(probe->calls.empty());
}

}  // namespace
