#include "match/ScoreCard.h"

#include "engine/Inspector.h"
#include "match/AIController.h"
#include "match/LevelWin_FailScript.h"
#include "match/References.h"
#include "match/ScreenPrefetch.h"
#include "profile/Prefs.h"

namespace velmora {

namespace {

// What each points key stands for on the card, where the worn item is found, and what to
// suggest when the category was left empty. In the order of the keys.
struct Category {
  const char* label;
  const char* tab;
  References::Renderer References::*layer;
  const char* hint;
};
constexpr Category kCategories[18] = {
    {"Dress", "ui/tab_dress", &References::dressReference, "Try a dress"},
    {"Top", "ui/tab_top", &References::topReference, "Try a top"},
    {"Bottom", "ui/tab_bottom", &References::bottomReference, "Try a bottom"},
    {"Shoes", "ui/tab_shoes", &References::shoesReferences, "Add shoes"},
    {"Bag", "ui/tab_purse", &References::purseReference, "Add a bag"},
    {"Scarf", "ui/tab_scarf", &References::scarfReference, "Add a scarf"},
    {"Headpiece", "ui/tab_headAccessory", &References::headAccessoryReference, "Add one"},
    {"Blush", "ui/tab_blush", &References::blush1Reference, "Add blush"},
    {"Lipstick", "ui/tab_lipstick", &References::lipsNew, "Add lipstick"},
    {"Earrings", "ui/tab_earrings", &References::earrings1Reference, "Add earrings"},
    {"Shadow", "ui/tab_eyeShadow", &References::eyeshadow1Reference, "Add eye shadow"},
    {"Lenses", "ui/tab_lens", &References::lens1Reference, "Add lenses"},
    {"Eyebrows", "ui/tab_eyebrows", &References::eyebrowsReference, "Shape the brows"},
    {"Lashes", "ui/tab_eyelashes", &References::eyelashes1Reference, "Add lashes"},
    {"Nose pin", "ui/tab_nosePins", &References::nosepinsReference, "Add a nose pin"},
    {"Necklace", "ui/tab_necklace", &References::necklaceReference, "Add a necklace"},
    {"Hair", "ui/tab_hair", &References::hairReference, "Try a hairdo"},
    {"Bracelet", "ui/tab_bracelet", &References::braceletReference, "Add a bracelet"},
};
static_assert(std::size(kCategories) == LevelWin_FailScript::kPointsKeys.size());

// The icon of a worn item: items and their icons share a name ("items/top/03" and
// "icons/top/03"); a layer showing a default or the model's own look wears no item.
std::string iconOf(const std::string& sprite) {
  static const std::string items = "items/";
  if (sprite.compare(0, items.size(), items) != 0) return {};
  return "icons/" + sprite.substr(items.size());
}

void setText(const engine::Weak<engine::Text>& t, const std::string& s) {
  if (engine::Text* x = t.get()) x->text = s;
}

}  // namespace

void ScoreCard::Awake() { instance = this; }

void ScoreCard::OnEnable() { Refresh(); }

void ScoreCard::bind(const ScoreCardHandles& h) { handles_ = h; }

const ScoreCard::Line* ScoreCard::line(const std::string& key) const {
  for (const Line& l : lines_)
    if (l.key == key) return &l;
  return nullptr;
}

void ScoreCard::showLines(const ScoreCardHandles& h, const std::vector<Line>& lines) {
  for (size_t i = 0; i < lines.size() && i < h.rows.size() && i < std::size(kCategories); ++i) {
    const Category& c = kCategories[i];
    const Line& l = lines[i];
    const ScoreCardRow& row = h.rows[i];
    if (engine::Image* icon = row.icon.get()) {
      icon->sprite = l.icon.empty() ? c.tab : l.icon;
      icon->color.a = l.points > 0 || !l.icon.empty() ? 1.0f : 0.45f;
    }
    setText(row.name, c.label);
    setText(row.hint, l.points == 0 ? c.hint : std::string());
    setText(row.points, std::to_string(l.points));
  }
}

void ScoreCard::Refresh() {
  References* refs = References::instance.get();
  lines_.clear();
  for (size_t i = 0; i < LevelWin_FailScript::kPointsKeys.size(); ++i) {
    const Category& c = kCategories[i];
    Line l;
    l.key = std::string(LevelWin_FailScript::kPointsKeys[i]);
    l.category = c.label;
    // The same reading as the score: the key's int, 0 when absent.
    l.points = prefs().GetInt(l.key, 0);
    if (refs)
      if (engine::SpriteRenderer* r = (refs->*c.layer).get()) l.icon = iconOf(r->sprite);
    lines_.push_back(std::move(l));
  }
  showLines(handles_, lines_);
  total_ = LevelWin_FailScript::storedScore();
  setText(handles_.girlTotal, std::to_string(total_));

  aiTotal_ = 0;
  aiPlan_.clear();
  aiCategories_.clear();
  if (AIController* ai = AIController::instance.get()) {
    aiTotal_ = ai->AIScore;
    aiPlan_ = std::string(enumName(ai->plan()));
    for (const std::string& c : AIController::planCategories(ai->plan()))
      aiCategories_ += (aiCategories_.empty() ? "" : ", ") + c;
    const auto& outfit = ai->outfit();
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
