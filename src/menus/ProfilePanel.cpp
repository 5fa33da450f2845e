/*
 * Builds the profile window: a picture, a name field, an age field and two buttons. Both fields
 * come from one helper, which puts a text box under a caption in a row of its own. Handlers are
 * attached by name, so renaming one means changing its text here.
 */
#include "menus/ProfilePanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

namespace {
// A caption and a text field below it.
engine::InputField* field(MenuWindow& w, const std::string& name, const std::string& caption,
                          const std::string& hint) {
  GameObject* row = w.row(name + "Row", 210);
  MenuWindow::label(row, "Caption", caption, kTop, {0, 0}, {700, 60}, MenuStyle::kSmallFont, MenuStyle::kInk);
  // The box starts 70 down, below the 60 high caption, and ends at 200 inside the 210 high row.
  GameObject* box = node(row, name, kTop, {0, 70}, {700, 130});
  auto* bg = box->AddComponent<engine::Image>();
  bg->sprite = "ui/input_field";
  auto* f = box->AddComponent<engine::InputField>();
  f->targetGraphic = bg;
  engine::Text* t = MenuWindow::label(box, "Text", "", kCenter, {0, 0}, {640, 100}, MenuStyle::kBodyFont, MenuStyle::kInk);
  // Keeps a long entry on one line.
  t->wrap = false;
  // The hint shares the entry's size, place and font, so it sits where typing will appear; ink at
  // 0.4 opacity tells it apart.
  engine::Text* ph = MenuWindow::label(box, "Placeholder", hint, kCenter, {0, 0}, {640, 100}, MenuStyle::kBodyFont,
                                       {MenuStyle::kInk.r, MenuStyle::kInk.g, MenuStyle::kInk.b, 0.4f});
  f->textComponent = t;
  f->placeholder = ph;
  return f;
}
}  // namespace

ProfilePanel ProfilePanel::build() {
  MenuWindow w = MenuWindow::build("ProfilePanel", "Profile", {900, 1330}, "UserProfileController.hide",
                                   MenuStyle::kPanelOrder);
  ProfilePanel p;
  p.root = w.root;
  p.container = w.container;
  p.close = w.close;
  image(w.row("Avatar", 200), "Picture", "avatars/player", {0.5f, 0.5f}, {0, 0}, {200, 200});
  p.name = field(w, "NameField", "Name", "Your name");
  p.age = field(w, "AgeField", "Age", "Digits only");
  // Only the age field reports its changes; the name field gets no handler here.
  p.age->onValueChanged.add("UserProfileController.ageChanged");
  p.confirm = MenuWindow::pillButton(w.row("Save", MenuStyle::kButtonHeight), "SaveButton", "Save", "ui/btn_pill_green",
                                     {0.5f, 0.5f}, {0, 0}, MenuStyle::kWideButton,
                                     "UserProfileController.closeUserSelectionPanel");
  p.lookbook = MenuWindow::pillButton(w.row("Lookbook", MenuStyle::kButtonHeight), "LookbookButton", "Lookbook",
                                      "ui/btn_pill_purple", {0.5f, 0.5f}, {0, 0}, MenuStyle::kWideButton,
                                      "Lookbook.open");
  return p;
}

}  // namespace velmora
