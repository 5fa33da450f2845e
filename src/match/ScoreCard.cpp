#include "match/ScoreCard.h"

#include <algorithm>

#include "audio/MomentSounds.h"
#include "catalog/CategoryTraits.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/Inspector.h"
#include "match/AIController.h"
#include "match/GameController.h"
#include "match/LevelWin_FailScript.h"
#include "profile/LevelUnlocks.h"
#include "match/References.h"
#include "match/ScreenPrefetch.h"
#include "match/WornLook.h"
#include "profile/Prefs.h"

namespace velmora {

namespace {

// The category of each points key, in the score's order.
const std::array<Category, 18>& keyCategories() {
  static const std::array<Category, 18> categories = [] {
    std::array<Category, 18> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = *categoryByPointsKey(LevelWin_FailScript::kPointsKeys[i]);
    return out;
  }();
  return categories;
}

// The icon of a worn item: items and their icons share a name ("items/top/03" and
// "icons/top/03"); no item worn, no icon.
std::string iconOf(const std::string& sprite) {
  static const std::string items = "items/";
  // The prefix must stand at the very start. An empty sprite or a path outside "items/" gives an
  // empty string, which showLines takes as nothing worn.
  if (sprite.compare(0, items.size(), items) != 0) return {};
  return "icons/" + sprite.substr(items.size());
}

void setText(const engine::Weak<engine::Text>& t, const std::string& s) {
  if (engine::Text* x = t.get()) x->text = s;
}

}  // namespace

void ScoreCard::Awake() { instance = this; }

void ScoreCard::OnEnable() {
  Refresh();
  StartCoroutine(tally());
}

engine::Routine ScoreCard::tally() {
  shownTotal_ = 0;
  tallied_ = false;
  // The count starts once the reveal has faded the card in, so every step is seen and heard;
  // a card shown without that fade (no panel group over it) starts at once.
  engine::GameObject* root = handles_.root.get();
  engine::GameObject* mount = root ? root->parent() : nullptr;
  engine::CanvasGroup* fade = mount ? mount->GetComponent<engine::CanvasGroup>() : nullptr;
  const double deadline = engine::Time::time() + kFadeDeadline;
  while (fade && fade->alpha < 0.99f && engine::Time::time() < deadline) co_await engine::NextFrame();

  int scored = 0;
  for (const Line& l : lines_) scored += l.points > 0 ? 1 : 0;
  // The whole count fits in a second, so the totals stand still well before the result.
  const double step = scored > 0 ? std::min(kLongestStep, kTallyLength / scored) : kLongestStep;
  int64_t running = 0;
  for (const Line& l : lines_) {
    if (l.points <= 0) continue;
    co_await engine::Seconds(step);
    running += l.points;
    // The figure stays between 0 and the total, on whichever side of 0 the total lies.
    shownTotal_ = static_cast<int32_t>(
        std::clamp<int64_t>(running, std::min<int64_t>(0, score_.total), std::max<int64_t>(0, score_.total)));
    setText(handles_.girlTotal, std::to_string(shownTotal_));
    MomentSounds::play(Moment::TallyTick);
  }
  if (scored == 0) {
    co_await engine::Seconds(step);
    MomentSounds::play(Moment::TallyTick);
  }
  // The figure lands on the score's own sum (clamped as the score is), whatever the steps added.
  shownTotal_ = score_.total;
  setText(handles_.girlTotal, std::to_string(score_.total));
  tallied_ = true;
}

// Only stores the handles; the widgets keep their starting texts until the next Refresh.
void ScoreCard::bind(const ScoreCardHandles& h) { handles_ = h; }

// The pointer leads into lines_, which Refresh clears and refills, so it must not be kept across a
// Refresh.
const ScoreCard::Line* ScoreCard::line(const std::string& key) const {
  for (const Line& l : lines_)
    if (l.key == key) return &l;
  return nullptr;
}

void ScoreCard::showLines(const ScoreCardHandles& h, const std::vector<Line>& lines) {
  for (size_t i = 0; i < lines.size() && i < h.rows.size() && i < keyCategories().size(); ++i) {
    const CategoryTraits& c = categoryInfo(keyCategories()[i]);
    const Line& l = lines[i];
    const ScoreCardRow& row = h.rows[i];
    if (engine::Image* icon = row.icon.get()) {
      icon->sprite = l.icon.empty() ? std::string(c.tab) : l.icon;
      icon->color.a = l.points > 0 || !l.icon.empty() ? 1.0f : 0.45f;
    }
    setText(row.name, std::string(c.scoreLabel));
    setText(row.hint, l.points == 0 ? std::string(c.scoreHint) : std::string());
    setText(row.points, std::to_string(l.points));
  }
}

void ScoreCard::Refresh() {
  References* refs = References::instance.get();
  if (GameController* match = GameController::instance())
    nextLevelWasOpen_ = prefs().HasKey(LevelUnlocks::keyForWin(match->currentLevel()));
  // The card shows the session's score, read once, so its lines and its total cannot disagree.
  const MatchSession* session = MatchSession::current();
  score_ = session ? session->scoreSheet() : MatchSession::Score{};
  lines_.clear();
  for (size_t i = 0; i < LevelWin_FailScript::kPointsKeys.size(); ++i) {
    const Category c = keyCategories()[i];
    Line l;
    l.key = std::string(LevelWin_FailScript::kPointsKeys[i]);
    l.category = std::string(categoryInfo(c).scoreLabel);
    l.points = score_.points[i];
    // The same rule the score follows: a category shows an icon while the model wears its item.
    if (refs) l.icon = iconOf(WornLook::wornSprite(*refs, c));
    lines_.push_back(std::move(l));
  }
  showLines(handles_, lines_);
  setText(handles_.girlTotal, "0");

  aiTotal_ = 0;
  aiPlan_.clear();
  aiCategories_.clear();
  if (AIController* ai = AIController::instance.get()) {
    aiTotal_ = ai->AIScore;
    aiPlan_ = std::string(enumName(ai->plan()));
    // What she wears on stage, not every draw of her plan: a plan's top and bottom go onto
    // hidden objects, and a card that named them would name clothes nobody sees.
    const std::vector<AIController::Piece> outfit = ai->wornOnStage();
    for (const AIController::Piece& p : outfit) aiCategories_ += (aiCategories_.empty() ? "" : ", ") + p.category;
    for (size_t i = 0; i < handles_.aiIcons.size(); ++i) {
      engine::Image* icon = handles_.aiIcons[i].get();
      if (!icon) continue;
      icon->sprite = i < outfit.size() ? iconOf(outfit[i].sprite) : std::string();
      icon->gameObject()->SetActive(i < outfit.size());
    }
  }
  setText(handles_.aiCategories, aiCategories_);
  setText(handles_.aiTotal, std::to_string(aiTotal_));
  // The card is filled when the look is submitted and shown at the reveal: its new pictures
  // are made in between.
  if (ScreenPrefetch* warm = ScreenPrefetch::instance.get()) warm->warm(handles_.root.get());
}

}  // namespace velmora

using velmora::ScoreCard;

ENGINE_INSPECT(ScoreCard) {
  cls.property("total", [](ScoreCard& c) { return c.total(); })
      .property("aiTotal", [](ScoreCard& c) { return c.aiTotal(); })
      .property("aiPlan", [](ScoreCard& c) { return c.aiPlan(); })
      .property("aiCategories", [](ScoreCard& c) { return c.aiCategories(); })
      .property("shownTotal", [](ScoreCard& c) { return c.shownTotal(); })
      .property("tallied", [](ScoreCard& c) { return c.tallied(); })
      .op("Refresh", &ScoreCard::Refresh);
  // One property per points key, and the icon shown for it: ScoreCard.TopPoints, ScoreCard.TopPointsIcon.
  for (std::string_view k : velmora::LevelWin_FailScript::kPointsKeys) {
    const std::string key(k);
    cls.property(key, [key](ScoreCard& c) {
      const ScoreCard::Line* l = c.line(key);
      return l ? l->points : 0;
    });
    cls.property(key + "Icon", [key](ScoreCard& c) {
      const ScoreCard::Line* l = c.line(key);
      return l ? l->icon : std::string();
    });
  }
}
