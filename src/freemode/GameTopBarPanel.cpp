// The game's top bar: a row of round buttons under the level heading.
#include "freemode/GameTopBarPanel.h"

#include "freemode/FreeAnimations.h"

namespace velmora::freemode {

using namespace kit;

namespace {
// The undo history pictures, by slot: the category the undo button takes off.
const char* const kHistory[] = {"ui/tab_top",      "ui/tab_lipstick", "ui/tab_eyeShadow", "ui/tab_lens",
                                "ui/tab_eyebrows", "ui/tab_makeup",   "ui/tab_dress",     "ui/tab_bottom",
                                "ui/tab_hair",     "ui/tab_shoes",    "ui/tab_necklace",  "ui/tab_earrings",
                                "ui/tab_nosePins", "ui/tab_purse"};
}

GameTopBarHandles buildGameTopBarPanel(engine::GameObject* canvas) {
  const Style& s = style();
  GameTopBarHandles h;
  engine::GameObject* root = box(canvas, "TopBar", Place::at(kTop, s.size.topBar));
  root->AddComponent<engine::Image>()->sprite = s.sprite.topBar;
  animate(root, "topbar", false);
  h.root = root;
  auto* buttons = row(root, "Buttons", Place::fill(Padding::symmetric(s.gap.normal, s.gap.tight)),
                      {.spacing = s.gap.tight, .main = engine::LayoutGroup::Align::Center});
  const engine::Vec2 size{s.size.topBar.y - 2 * s.gap.tight, s.size.topBar.y - 2 * s.gap.tight};
  auto button = [&](const char* name, const char* icon, Action a, const std::string& sprite = {}) {
    return iconButton(buttons->gameObject(), name, Place::sized(size), icon, a, sprite);
  };
  button("HomeButton", "ui/icon_home", {"GameManager.home"});
  button("SettingsButton", "ui/icon_settings", {"GameManager.openSettingsPanel"});
  ButtonHandles undo = button("UndoButton", "ui/icon_undo", {});
  h.undo = undo.button;
  for (const char* pic : kHistory) {
    engine::Image* img = picture(undo.button->gameObject(), "History", Place::at(kBottomRight, s.size.badge, {s.gap.tight, s.gap.tight}), pic);
    img->gameObject()->SetActive(false);
    h.undoHistory.emplace_back(img->gameObject());
  }
  button("ResetButton", "ui/icon_reset", {"undoButton.undoFunction"});
  // The heading hangs under the bar, so the row keeps its room for the buttons.
  // Dark on a white plate: white lettering on the level's sky was lost against its clouds.
  // It hangs right under the bar and no deeper than the bar's slide out of the screen, so the
  // preview, which slides the bar away, takes the plate with it.
  const float plateHeight = 56;
  engine::GameObject* plate = box(root, "SubChapterPlate", Place::at(kBottomLeft, {s.size.button.x * 0.8f, plateHeight},
                                                                    {s.gap.normal, plateHeight}));
  plate->AddComponent<engine::Image>()->sprite = "ui/input_field";
  h.subChapter = label(plate, "SubChapter", Place::fill(), "Free Mode", s.font.caption, s.color.body);
  ButtonHandles makeup = button("MakeupButton", "ui/tab_makeup", {"GameManager.showMakeupItems"}, s.sprite.roundWhite);
  animate(makeup.button->gameObject(), "buttons", false);
  ButtonHandles dressup = button("DressupButton", "ui/tab_dressup", {"GameManager.showDressupItems"}, s.sprite.roundWhite);
  ButtonHandles previewBtn = button("PreviewButton", "ui/icon_preview", {"preview.previews"});
  animate(previewBtn.button->gameObject(), "buttons", false);
  ButtonHandles submit = button("SubmitButton", "ui/icon_submit", {"preview.submitLooks"}, s.sprite.buttonGreen);
  animate(submit.button->gameObject(), "buttons", false);
  h.makeupBtn = makeup.button->gameObject();
  h.dressupBtn = dressup.button->gameObject();
  h.previewBtn = previewBtn.button->gameObject();
  h.submitBtn = submit.button->gameObject();
  return h;
}

}  // namespace velmora::freemode
