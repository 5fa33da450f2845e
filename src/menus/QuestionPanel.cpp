/*
 * Turns a Layout into a window by adding rows in order: optional picture, question, accept,
 * decline.
 */
#include "menus/QuestionPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

QuestionPanel QuestionPanel::build(const Layout& l) {
  auto [w, p] = MenuWindow::open<QuestionPanel>(l.name, l.title, l.size);
  // An empty pictureName adds no row at all, so the question becomes the first row and
  // pictureSprite is ignored.
  if (!l.pictureName.empty())
    picture(w.row(l.pictureName, style().size.closeButton.y), l.pictureName, Place::fill(), l.pictureSprite);
  w.textRow(l.questionRow, l.questionHeight, l.question);
  p.accept = w.buttonRow(l.accept.row, l.accept.name, l.accept.label, l.accept.sprite);
  p.decline = w.buttonRow(l.decline.row, l.decline.name, l.decline.label, l.decline.sprite);
  return p;
}

}  // namespace velmora
