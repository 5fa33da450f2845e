#pragma once
#include <string>

#include "engine/Math.h"

namespace velmora::kit {

/// The shared look of every panel: sizes, spacing, font sizes, colours and the UI kit's sprites,
/// in reference pixels (1080 x 1920). Panels take their measures from here, never literals.
struct Style {
  /// Sizes of controls.
  struct Sizes {
    /// A pill button with a label (the pill sprite is 480 x 160).
    engine::Vec2 button{420, 140};
    /// A short pill button for a row of two or three.
    engine::Vec2 buttonSmall{300, 120};
    /// A round or square icon button.
    engine::Vec2 iconButton{150, 150};
    /// The icon drawn on an icon button.
    engine::Vec2 icon{96, 96};
    /// An item slot of a wardrobe or shop list (room for the item's thumbnail).
    engine::Vec2 itemSlot{200, 200};
    /// The thumbnail inside an item slot.
    engine::Vec2 itemThumb{160, 160};
    /// Lock and advert badges on a slot.
    engine::Vec2 badge{72, 72};
    /// The advert count in a locked slot's corner.
    engine::Vec2 advertBadge{118, 50};
    /// The tick on the worn item.
    engine::Vec2 tick{64, 64};
    /// A tab of a tab bar and the icon on it.
    engine::Vec2 tab{170, 170};
    engine::Vec2 tabIcon{120, 120};
    /// The large and the small panel.
    engine::Vec2 panel{900, 1200};
    engine::Vec2 panelSmall{800, 600};
    /// The ribbon over a panel and how far it rises above the panel's top edge.
    engine::Vec2 header{700, 170};
    float headerRise = 60;
    /// The close button at a panel's top-right corner.
    engine::Vec2 closeButton{130, 130};
    /// The strip at the top of a screen and its counters.
    engine::Vec2 topBar{1080, 140};
    engine::Vec2 counter{300, 110};
    /// A slider row: its height, the icon and the track.
    float sliderRowHeight = 130;
    engine::Vec2 sliderTrack{520, 48};
    float sliderKnob = 80;
    /// The loading bar of a splash screen.
    engine::Vec2 loadingBar{760, 64};
    /// Inside a tab: the icon's box from the card's top and the caption's from its bottom, both
    /// within the card's border (the sprite's frame is 13 of its 180 pixels on each side).
    engine::Vec2 tabIconBox{110, 92};
    float tabIconTop = 14;
    engine::Vec2 tabCaptionBox{144, 40};
    float tabCaptionBottom = 22;
  } size;

  /// Gaps and insets.
  struct Spacing {
    float tight = 10;
    float normal = 24;
    float loose = 40;
    /// Inset of a panel's body from its edges.
    float panelInset = 50;
    /// Inset of the body below the header ribbon.
    float panelTop = 130;
  } gap;

  /// Font sizes.
  struct Fonts {
    int title = 64;
    int button = 52;
    int body = 44;
    int counter = 50;
    int caption = 34;
    /// A tab's caption, inside its card.
    int tabCaption = 28;
    /// Hints and captions in menu windows.
    int small = 36;
    int badge = 32;
    /// The game's name on the splash and the hub.
    int hero = 120;
    /// A line under a title (the splash's tagline).
    int lead = 48;
  } font;

  /// Colours of texts and tints.
  struct Colors {
    engine::Color title = engine::Color::rgba(255, 255, 255);
    engine::Color label = engine::Color::rgba(255, 255, 255);
    /// Body text on the light panel.
    engine::Color body = engine::Color::rgba(110, 62, 150);
    engine::Color caption = engine::Color::rgba(255, 236, 160);
    /// Text on the menu windows' light cards.
    engine::Color ink = {0.35f, 0.16f, 0.33f, 1.0f};
    /// Figures and headings that stand out (counts, the rival's caption).
    engine::Color accent = {0.68f, 0.11f, 0.37f, 1.0f};
    engine::Color price = engine::Color::rgba(255, 255, 255);
    /// Dims the screen behind a modal panel.
    engine::Color shade = engine::Color::rgba(30, 10, 45, 150);
    /// A dark plate under white words laid over art.
    engine::Color plate = engine::Color::rgba(34, 10, 48, 215);
    /// A light line on the splash art.
    engine::Color tagline = engine::Color::rgba(255, 240, 250);
    /// A tab's caption: deep enough to read on the white card and on the pink selected one.
    engine::Color tabCaption = engine::Color::rgba(62, 16, 56);
  } color;

  /// Tints laid on the bright pill and ribbon sprites under white labels, so the labels read
  /// (at least 4.5:1 on the fill, 3:1 on its gloss) while the pills keep their colour.
  struct Fills {
    engine::Color green = {0.58f, 0.68f, 0.62f, 1.0f};
    engine::Color pink = {0.80f, 0.66f, 0.74f, 1.0f};
    engine::Color purple = {0.78f, 0.72f, 0.82f, 1.0f};
    engine::Color ribbon = {0.80f, 0.66f, 0.74f, 1.0f};
    /// A label button that cannot be pressed now: greyed, but opaque, so its label still reads.
    engine::Color disabled = engine::Color::rgba(150, 140, 160);
    /// An icon button or tab that cannot be pressed now: lightly greyed and opaque, so its icon
    /// and inked caption read over whatever is behind it.
    engine::Color disabledTile = engine::Color::rgba(214, 208, 222);
    /// A locked tile: greyer than an open one, its inked number still reading on its emblem.
    engine::Color locked = {0.80f, 0.76f, 0.86f, 1.0f};
  } fill;
  /// The tint for a pill sprite carrying a white label (white for any other sprite).
  engine::Color labelFill(const std::string& sprite) const;

  /// The UI kit's sprites (ids under assets/art).
  struct Sprites {
    std::string buttonPink = "ui/btn_pill_pink";
    std::string buttonPurple = "ui/btn_pill_purple";
    std::string buttonGreen = "ui/btn_pill_green";
    std::string roundPink = "ui/btn_round_pink";
    std::string roundWhite = "ui/btn_round_white";
    std::string square = "ui/btn_square";
    std::string panel = "ui/panel";
    std::string panelSmall = "ui/panel_small";
    std::string header = "ui/panel_header";
    std::string close = "ui/icon_close";
    std::string tab = "ui/tab_bg";
    std::string tabSelected = "ui/tab_bg_selected";
    std::string itemSlot = "ui/item_slot";
    std::string itemSlotSelected = "ui/item_slot_selected";
    std::string lock = "ui/lock_badge";
    std::string advert = "ui/ad_badge";
    std::string coin = "ui/coin";
    std::string tick = "ui/check";
    std::string energy = "ui/icon_energy";
    std::string topBar = "ui/top_bar";
    std::string sliderTrack = "ui/slider_bg";
    std::string sliderFill = "ui/slider_fill";
    std::string sliderKnob = "ui/slider_knob";
    std::string barTrack = "ui/bar_bg";
    std::string barFill = "ui/bar_fill";
  } sprite;
};

/// The game's one style table.
const Style& style();

}  // namespace velmora::kit
