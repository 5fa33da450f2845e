/*
 * Builds the profile window: an avatar picture, two captioned text fields and two buttons. The
 * helper makes both inputs alike, nesting background, typed text and hint in one box and wiring
 * them to the InputField it returns.
 */
#include "menus/ProfilePanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "profile/PlayerAvatar.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {
// A caption and a text field below it.
engine::InputField* field(const MenuWindow& w, const std::string& name, const std::string& caption,
                          const std::string& hint) {
  const Style& s = style();
  const float captionHeight = 60, fieldHeight = 130, width = 700;
  // The row is as tall as caption, field and gap together, 190 plus the gap, so the column fits
  // inside it.
  engine::LayoutGroup* rows = column(w.row(name + "Row", captionHeight + fieldHeight + s.gap.tight), "Rows",
                                     Place::fill(), {.spacing = s.gap.tight});
  label(rows->gameObject(), "Caption", Place::sized({width, captionHeight}), caption, s.font.small, s.color.ink);
  // The kit:: is needed: the new variable box already hides the function of that name in its own
  // initializer.
  GameObject* box = kit::box(rows->gameObject(), name, Place::sized({width, fieldHeight}));
  auto* bg = box->AddComponent<engine::Image>();
  bg->sprite = "ui/input_field";
  auto* f = box->AddComponent<engine::InputField>();
  f->targetGraphic = bg;
  const Padding inside = Padding::symmetric(30, 15);
  engine::Text* t = label(box, "Text", Place::fill(inside), "", s.font.body, s.color.ink);
  t->wrap = false;
  engine::Color faint = s.color.ink;
  // The hint keeps the ink colour at 40 % opacity, which sets it apart from typed text.
  faint.a = 0.4f;
  engine::Text* ph = label(box, "Placeholder", Place::fill(inside), hint, s.font.body, faint);
  f->textComponent = t;
  f->placeholder = ph;
  return f;
}
}  // namespace

ProfilePanel ProfilePanel::build() {
  const Style& s = style();
  auto [w, p] = MenuWindow::open<ProfilePanel>("ProfilePanel", "Profile", {900, 1330});
  PlayerAvatar::attach(picture(w.row("Avatar", s.size.itemSlot.y), "Picture", Place::fill(), "avatars/player"));
  p.name = field(w, "NameField", "Name", "Your name");
  p.age = field(w, "AgeField", "Age", "Your age");
  p.confirm = w.buttonRow("Save", "SaveButton", "Save", s.sprite.buttonGreen);
  p.lookbook = w.buttonRow("Lookbook", "LookbookButton", "Lookbook", s.sprite.buttonPurple);
  return p;
}

}  // namespace velmora
