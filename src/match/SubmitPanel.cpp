#include "match/SubmitPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "match/MatchStyle.h"
#include "profile/PlayerAvatar.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {

// One side's plate: avatar, name and total, the avatar on the plate's outer edge.
struct Plate {
  engine::Text* name;
  engine::Text* total;
  engine::Image* avatar;
};
Plate scorePlate(engine::GameObject* parent, const std::string& name, bool right, const std::string& avatar,
                 const std::string& who) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  engine::GameObject* plate = box(parent, name, Place::sized(m.size.scorePlate));
  plate->AddComponent<engine::Image>()->sprite = s.sprite.panelSmall;
  engine::LayoutGroup* line = row(plate, "Line", Place::fill(Padding::all(s.gap.normal)),
                                  {.spacing = s.gap.normal,
                                   .main = right ? engine::LayoutGroup::Align::End : engine::LayoutGroup::Align::Start});
  const float textWidth = m.size.scorePlate.x - m.size.avatar.x - 3 * s.gap.normal;
  engine::Image* face = nullptr;
  if (!right) face = picture(line->gameObject(), "Avatar", Place::sized(m.size.avatar), avatar);
  // The left plate is the player's: she is shown as the model she plays.
  if (!right) PlayerAvatar::attach(face);
  // The name and the total take the plate's whole inner height: the total's figures are as tall
  // as its box allows, and a squeezed box would cut them.
  const float textHeight = m.size.scorePlate.y - 2 * s.gap.normal;
  const float nameHeight = 50;
  engine::LayoutGroup* texts = column(line->gameObject(), "Texts", Place::sized({textWidth, textHeight}),
                                      {.main = engine::LayoutGroup::Align::Center});
  Plate p{};
  p.name = label(texts->gameObject(), "Name", Place::sized({textWidth, nameHeight}), who, s.font.small, m.color.ink);
  p.total = label(texts->gameObject(), name + "ScoreText", Place::sized({textWidth, textHeight - nameHeight}), "0",
                  m.size.scoreFont, m.color.ink);
  for (engine::Text* t : {p.name, p.total}) t->alignment = right ? engine::Text::Align::Right : engine::Text::Align::Left;
  if (right) face = picture(line->gameObject(), "Avatar", Place::sized(m.size.avatar), avatar);
  p.avatar = face;
  return p;
}

}  // namespace

SubmitHandles buildSubmitPanel(engine::GameObject* screen) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  SubmitHandles h;
  engine::GameObject* root = box(screen, "SubmitPanel", Place::fill());
  h.root = root;
  auto* animator = root->AddComponent<engine::Animator>();
  animator->controller = "match/SubmitPanel";
  h.animator = animator;

  engine::GameObject* timer = box(root, "Timer", Place::at(kTop, m.size.timerPlate, {0, m.place.timer}));
  timer->AddComponent<engine::Image>()->sprite = s.sprite.panelSmall;
  timer->AddComponent<engine::CanvasGroup>();  // the entrance fades the plate and its figures together
  h.timer = timer;
  h.timerText = label(timer, "timerText", Place::fill(), "00:03", m.size.timerFont, m.color.ink);

  engine::LayoutGroup* scores = row(root, "ScorePanel", Place::at(kTop, {s.size.topBar.x, m.size.scorePlate.y}, {0, m.place.scores}),
                                    {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  h.scorePanel = scores->gameObject();
  scores->gameObject()->AddComponent<engine::CanvasGroup>();
  Plate girl = scorePlate(scores->gameObject(), "Girl", false, "avatars/player", "You");
  picture(scores->gameObject(), "Versus", Place::sized(m.size.versusBadge), "ui/icon_star");
  Plate ai = scorePlate(scores->gameObject(), "AI", true, "avatars/izebel", "Rival");
  girl.total->gameObject()->name = "GirlScoreText";
  ai.total->gameObject()->name = "AIScoreText";
  h.girlScoreText = girl.total;
  h.aiScoreText = ai.total;
  h.aiName = ai.name;
  h.aiAvatar = ai.avatar;
  h.scorePanel->SetActive(false);

  // Offsets grow downwards, so the negated one lifts the card off the bottom edge, while the
  // positive ones above push the timer and scores down from the top.
  h.scoreCardMount = box(root, "ScoreCardMount", Place::at(kBottom, m.size.scoreCard, {0, -m.place.scoreCard}));
  // Filled at the submission, seen from the reveal: the reveal fades it in.
  h.scoreCardMount->AddComponent<engine::CanvasGroup>()->alpha = 0;
  // Hiding the root hides the whole screen, whatever the state of its parts; showing it again
  // still leaves the score row inactive until that is activated by itself.
  root->SetActive(false);
  return h;
}

}  // namespace velmora
