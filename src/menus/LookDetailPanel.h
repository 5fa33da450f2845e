#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/ScoreCardPanel.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The full-size view of a kept look: the picture, what it was (level, date, result), the badge
/// for items the wardrobe no longer has, the Save photo button, and the look's score card.
struct LookDetailPanel {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::GameObject> container;
  engine::Weak<engine::Text> title;
  engine::Weak<engine::GameObject> pictureMount;
  engine::Weak<engine::Text> date;
  engine::Weak<engine::Text> result;
  engine::Weak<engine::Text> player;
  engine::Weak<engine::GameObject> badge;
  engine::Weak<engine::Text> badgeText;
  engine::Weak<engine::Button> save;
  engine::Weak<engine::Button> back;
  ScoreCardHandles card;
  KIT_HANDLES(root, container, title, pictureMount, date, result, player, badge, badgeText, save, back, card.root,
              card.girlTotal, card.aiTotal)

  /// The size the look's picture is drawn at.
  static engine::Vec2 pictureSize();
  /// Builds the view, hidden, above the lookbook's grid.
  static LookDetailPanel build();
};

}  // namespace velmora
