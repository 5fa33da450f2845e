/*
 * Builds the toast's canvas and card and hands back weak handles to the parts Toast changes later.
 * The card is left inactive, which Toast reads as no message showing.
 */
#include "looks/ToastPanel.h"

#include "engine/ui/Image.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {

// Over the match screens (10), the pause overlay (20) and every menu panel.
constexpr int kToastOrder = 100;

}  // namespace

ToastHandles buildToastPanel() {
  const Style& s = style();
  ToastHandles h;
  engine::GameObject* root = screen("Toast", kToastOrder);
  h.root = root;
  const engine::Vec2 size{s.size.panel.x, s.size.button.y};
  engine::GameObject* card = box(root, "Card", Place::at(kBottom, size, {0, -s.size.topBar.y * 2}));
  h.card = card;
  auto* group = card->AddComponent<engine::CanvasGroup>();
  // The group and the image both refuse raycasts, so a press over the card goes to the panel
  // beneath it.
  group->blocksRaycasts = false;
  group->interactable = false;
  h.group = group;
  auto* back = card->AddComponent<engine::Image>();
  back->sprite = s.sprite.buttonPurple;
  back->raycastTarget = false;
  h.text = label(card, "Message", Place::fill(Padding::symmetric(s.gap.loose, s.gap.tight)), "", s.font.body,
                 s.color.label);
  card->SetActive(false);
  return h;
}

}  // namespace velmora
