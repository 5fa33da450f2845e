#pragma once
#include <string>

#include "engine/Math.h"
#include "menus/MenuWindowHandles.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// A menu window that asks one question and offers two answers (the exit and rate-us panels):
/// the texts, sizes and object names are data, so each keeps its own paths.
struct QuestionPanel : MenuWindowHandles {
  engine::Weak<engine::Button> accept;
  engine::Weak<engine::Button> decline;
  KIT_HANDLES(root, container, accept, decline, close)

  /// One answer: its row's name, its button's name, its label and its pill sprite.
  struct Answer {
    std::string row;
    std::string name;
    std::string label;
    std::string sprite;
  };
  /// What a question window shows, top to bottom, and what its parts are called.
  struct Layout {
    std::string name;
    std::string title;
    engine::Vec2 size;
    /// A row of one picture above the question, named after it ("" for none).
    std::string pictureName{};
    std::string pictureSprite{};
    std::string questionRow;
    float questionHeight = 0;
    std::string question;
    Answer accept;
    Answer decline;
  };
  /// Builds the window, hidden.
  static QuestionPanel build(const Layout& layout);
};

}  // namespace velmora
