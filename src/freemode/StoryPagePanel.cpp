// A story page: a picture card with a text box under it.
#include "freemode/StoryPagePanel.h"

#include <algorithm>

#include "scenes/kit/Kit.h"

namespace velmora::freemode {

using namespace kit;

namespace {
// The theme cards are drawn 400 x 560 with a blank name plate from y 434 to 494, 300 wide.
constexpr float kCardW = 400, kCardH = 560, kPlateTop = 434, kPlateH = 60, kPlateW = 300;
}  // namespace

StoryPageHandles buildStoryPagePanel(engine::GameObject* pages, int number, const std::string& pictureId,
                                     const std::string& caption) {
  const Style& s = style();
  StoryPageHandles h;
  engine::GameObject* root = box(pages, "Page" + std::to_string(number), Place::fill());
  auto* col = column(root, "Column", Place::fill(Padding::symmetric(s.gap.loose, s.size.topBar.y)),
                     {.spacing = s.gap.loose, .main = engine::LayoutGroup::Align::Center});
  const engine::Vec2 area{s.size.panel.x, s.size.panel.y * 0.75f};
  engine::Image* pic = picture(col->gameObject(), "Picture", Place::sized(area), pictureId);
  if (pictureId.rfind("scenes/card_", 0) == 0 && !caption.empty()) {
    // The card keeps its proportions inside the area: find where its plate is drawn and write on it.
    const float scale = std::min(area.x / kCardW, area.y / kCardH);
    const float top = (area.y - kCardH * scale) / 2 + kPlateTop * scale;
    label(pic->gameObject(), "Caption", Place::at({0.5f, 0}, {kPlateW * scale, kPlateH * scale}, {0, top}), caption,
          s.font.counter, s.color.body);
  }
  engine::GameObject* card = box(col->gameObject(), "Card", Place::sized({s.size.panel.x, s.size.panelSmall.y * 0.7f}));
  card->AddComponent<engine::Image>()->sprite = s.sprite.panelSmall;
  h.text = label(card, "Text", Place::fill(Padding::all(s.gap.panelInset)), "", s.font.body, s.color.body);
  h.text->alignment = engine::Text::Align::Left;
  h.text->verticalAlign = 0;
  h.root = root;
  if (number > 1) root->SetActive(false);
  return h;
}

}  // namespace velmora::freemode
