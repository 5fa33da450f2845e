#include "match/SubmitPanel.h"

#include "match/MatchStyle.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;
namespace st = matchstyle;

SubmitPanel SubmitPanel::build(engine::GameObject* parent) {
  SubmitPanel p;
  p.panel = fill(parent, "SubmitPanel");
  p.animator = p.panel->AddComponent<engine::Animator>();
  p.animator->controller = "match/SubmitPanel";

  p.timer = node(p.panel, "Timer", kTop, {0, 170}, {460, 200});
  image(p.timer, "Plate", "ui/panel_small", kCenter, {0, 0}, {460, 200}, false);
  p.timerText = text(p.timer, "timerText", "00:03", kCenter, {0, 0}, {420, 160}, 110, st::kInk);

  p.scorePanel = node(p.panel, "ScorePanel", kTop, {0, 160}, {1000, 230});
  GameObject* girl = node(p.scorePanel, "Girl", {0, 0.5f}, {20, 0}, {440, 220});
  image(girl, "Plate", "ui/panel_small", kCenter, {0, 0}, {440, 220}, false);
  image(girl, "Avatar", "avatars/player", {0, 0.5f}, {20, 0}, {150, 150});
  text(girl, "Name", "You", {0, 0}, {190, 24}, {230, 64}, st::kBodySize, st::kInk)->alignment = engine::Text::Align::Left;
  p.girlScoreText = text(girl, "GirlScoreText", "0", {0, 1}, {190, -24}, {230, 110}, 96, st::kInk);
  p.girlScoreText->alignment = engine::Text::Align::Left;
  GameObject* ai = node(p.scorePanel, "AI", {1, 0.5f}, {-20, 0}, {440, 220});
  image(ai, "Plate", "ui/panel_small", kCenter, {0, 0}, {440, 220}, false);
  image(ai, "Avatar", "avatars/izebel", {1, 0.5f}, {-20, 0}, {150, 150});
  p.aiNameText = text(ai, "Name", "Rival", {1, 0}, {-190, 24}, {230, 64}, st::kBodySize, st::kInk);
  p.aiNameText->alignment = engine::Text::Align::Right;
  p.aiScoreText = text(ai, "AIScoreText", "0", {1, 1}, {-190, -24}, {230, 110}, 96, st::kInk);
  p.aiScoreText->alignment = engine::Text::Align::Right;
  image(p.scorePanel, "Versus", "ui/icon_star", kCenter, {0, 0}, {120, 120});
  p.scorePanel->SetActive(false);

  p.scoreCardMount = node(p.panel, "ScoreCardMount", kBottom, {0, -30}, {1020, 560});
  p.panel->SetActive(false);
  return p;
}

}  // namespace velmora
