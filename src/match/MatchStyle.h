#pragma once
#include "engine/Math.h"
#include "scenes/kit/Layout.h"

namespace velmora {

/// The match screens' own measures and colours, beside the kit's style table: where the match's
/// plates, cards and models sit and how large they are, in reference pixels (1080 x 1920).
struct MatchStyle {
  struct Sizes {
    /// The countdown plate and its figures.
    engine::Vec2 timerPlate{460, 200};
    int timerFont = 110;
    /// A score plate (avatar, name, total) and its parts.
    engine::Vec2 scorePlate{450, 220};
    engine::Vec2 avatar{150, 150};
    int scoreFont = 88;
    engine::Vec2 versusBadge{120, 120};
    /// The result card at the foot of the screen, its buttons, and the confetti over the winner.
    engine::Vec2 resultCard{1040, 720};
    engine::Vec2 resultButton{420, 150};
    engine::Vec2 confetti{560, 620};
    engine::Vec2 crown{150, 120};
    /// A coin and a reward figure (the category purchase panel's price).
    engine::Vec2 rewardCoin{110, 110};
    int rewardFont = 96;
    /// The score card below the totals, a row of it and the icon in a row.
    engine::Vec2 scoreCard{1040, 660};
    /// A category's cell on the card (three a row), the icon in it and the icon of a rival's piece.
    float cardCellHeight = 66;
    engine::Vec2 cardIcon{58, 58};
    /// The score card's inset from its frame's edges.
    kit::Padding cardInset = kit::Padding::symmetric(48, 18);
    /// The card's text: a category's name and points, its hint, the rival's pieces; no text on
    /// the card is smaller than the hint.
    int cardFont = 26;
    int cardHintFont = 24;
    /// The item buy panel over the item list, and its two buttons.
    engine::Vec2 buyPanel{1000, 440};
    engine::Vec2 buyButton{420, 150};
    /// The rewards panel's picture slots.
    engine::Vec2 rewardSlot{240, 240};
    /// Lines of text on a panel: one line, a short block of two, and a large figure.
    engine::Vec2 textLine{780, 70};
    engine::Vec2 textBlock{700, 130};
    /// A message of up to three lines of body text (a price and a balance named in words).
    engine::Vec2 messageBlock{700, 200};
    engine::Vec2 figure{260, 110};
    /// The width of a panel's rows (sliders, pairs of buttons, picture rows).
    float panelRow = 720;
    /// A screen's main button (submit, home).
    engine::Vec2 mainButton{540, 175};
    /// The caption plate under a round button, placed from the button's foot.
    kit::Place buttonCaption = kit::Place::at(kit::kBottom, {180, 50}, {-12, 46});
    /// The rival's name and the "VS" above it in the top bar.
    engine::Vec2 rivalName{300, 60};
    engine::Vec2 rivalTag{300, 44};
    /// The loading panel's logo and caption.
    engine::Vec2 logo{460, 460};
    engine::Vec2 loadingCaption{800, 100};
    /// The not-enough-coins notice over the buy panel, and how far it rises above the panel.
    engine::Vec2 notice{640, 90};
    float noticeRise = 70;
    /// The score card's heading, the opponent's plan line and its title, and a total.
    float cardHead = 58;
    float cardPlanLine = 36;
    float cardPlanTitle = 170;
    float cardTotal = 200;
    int cardTotalFont = 44;
    /// The player's model while dressing (its height); the opponent is drawn at versusScale of it.
    float girlHeight = 1250;
    float versusScale = 1.0f;
  } size;

  struct Places {
    /// Distance of the top bar, the countdown, the score plates and the result panel's entrance
    /// point from the top.
    float topBar = 30;
    float timer = 170;
    float scores = 160;
    float resultCard = 150;
    /// The preview button's offset from the top-right corner.
    engine::Vec2 previewButton{-40, 200};
    /// The submit button's and the score card's distance from the bottom.
    float submitButton = 90;
    float scoreCard = 24;
    /// How far the winner's crown sits below the top of her figure's frame (above it when negative).
    float crownDrop = -20;
    /// Where the models stand: the player while dressing, the opponent beside her at the reveal.
    engine::Vec2 girl{0, 150};
    engine::Vec2 opponent{250, 330};
  } place;

  struct Colors {
    engine::Color ink = engine::Color::rgba(74, 22, 74);
    engine::Color soft = engine::Color::rgba(120, 78, 132);
    engine::Color hint = engine::Color::rgba(150, 34, 92);
  } color;
};

/// The match's one style table.
const MatchStyle& matchStyle();

}  // namespace velmora
