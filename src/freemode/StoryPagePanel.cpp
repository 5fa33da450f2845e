// A story page: a picture card with a text box under it.
#include "freemode/StoryPagePanel.h"

namespace velmora::freemode {

using namespace kit;

// The picture is fixed when the page is built, while the text box starts empty and gets its words
// later through the text handle.
StoryPageHandles buildStoryPagePanel(engine::GameObject* pages, int number, const std::string& pictureId) {
  const Style& s = style();
  StoryPageHandles h;
  engine::GameObject* root = box(pages, "Page" + std::to_string(number), Place::fill());
  auto* col = column(root, "Column", Place::fill(Padding::symmetric(s.gap.loose, s.size.topBar.y)),
                     {.spacing = s.gap.loose, .main = engine::LayoutGroup::Align::Center});
  picture(col->gameObject(), "Picture", Place::sized({s.size.panel.x, s.size.panel.y * 0.75f}), pictureId);
  engine::GameObject* card = box(col->gameObject(), "Card", Place::sized({s.size.panel.x, s.size.panelSmall.y * 0.7f}));
  card->AddComponent<engine::Image>()->sprite = s.sprite.panelSmall;
  h.text = label(card, "Text", Place::fill(Padding::all(s.gap.panelInset)), "", s.font.body, s.color.body);
  // Left alignment keeps each line's start in place while the text types itself out; centred lines
  // would shift with every letter.
  h.text->alignment = engine::Text::Align::Left;
  h.text->verticalAlign = 0;
  h.root = root;
  // Page1 stays active and Page2 onwards are switched off, so the pages can share one full-size
  // area.
  if (number > 1) root->SetActive(false);
  return h;
}

}  // namespace velmora::freemode
