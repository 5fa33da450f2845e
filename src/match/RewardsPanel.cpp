/*
 * Builds the milestone panel: a line of text, a row of picture slots, a Continue button and two
 * sparkle layers. It comes back hidden with its pictures blank, and the handles let the caller
 * fill and show it.
 */
#include "match/RewardsPanel.h"

#include "engine/fx/SparkleEmitter.h"
#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

RewardsHandles buildRewardsPanel(engine::GameObject* screen, int slots) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  RewardsHandles h;
  PanelHandles p = panel(screen, "RewardsPanel", {.title = "Milestone!", .sprite = s.sprite.panel, .close = {"LevelesRewards.hideRewardsPanel"}});
  h.RewardsPanel = p.root;
  // Dark on the ribbon: white on its pink is too faint to read.
  p.title->color = m.color.ink;
  engine::LayoutGroup* body = bodyColumn(p, "Lines", s.gap.loose);
  label(body->gameObject(), "Text", Place::sized(m.size.textBlock), "New looks are waiting in your wardrobe", s.font.body,
        m.color.ink);
  // The row's width is fixed whatever `slots` is: three slots need three slot widths and two gaps
  // to fit in panelRow.
  engine::LayoutGroup* pictures = row(body->gameObject(), "Pictures", Place::sized({m.size.panelRow, m.size.rewardSlot.y}),
                                      {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  for (int i = 0; i < slots; ++i) {
    engine::GameObject* slot = box(pictures->gameObject(), "Slot" + std::to_string(i), Place::sized(m.size.rewardSlot));
    slot->AddComponent<engine::Image>()->sprite = s.sprite.itemSlot;
    // Pushed in slot order, so levelsReward[i] is the picture inside "Slot" i; with zero slots the
    // list stays empty.
    h.levelsReward.push_back(picture(slot, "Picture", Place::fill(Padding::all(s.gap.normal)), ""));
  }
  labelButton(body->gameObject(), "ContinueButton", Place::sized(s.size.button), "Continue",
              {"LevelesRewards.hideRewardsPanel"}, s.sprite.buttonPurple);
  // Each effect is switched off on its own object, so showing the panel does not start it; it has
  // to be activated separately.
  auto sparkles = [&](const char* name) {
    engine::GameObject* fx = box(p.root.get(), name, Place::fill());
    auto* emitter = fx->AddComponent<engine::SparkleEmitter>();
    emitter->loop = true;
    emitter->count = 18;
    fx->SetActive(false);
    return fx;
  };
  h.particlesEffect1W = sparkles("particlesEffect1W");
  h.particlesEffect2W = sparkles("particlesEffect2W");
  p.root->SetActive(false);
  return h;
}

}  // namespace velmora
