#include "looks/LookPicture.h"

#include <string>

#include "catalog/CategoryTraits.h"
#include "catalog/LevelLibrary.h"
#include "engine/assets/AssetCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "match/MatchStyle.h"
#include "match/ModelBinding.h"
#include "match/ModelFigure.h"
#include "match/ModelRig.h"
#include "scenes/kit/Kit.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace kit;

// The picture's measures at the full 1080 x 1920 reference size; a smaller picture scales them.
struct LookStyle {
  float referenceHeight = 1920;
  /// The model: its height and how far its head sits below the picture's top.
  float modelHeight = 1250;
  float modelTop = 120;
  /// The caption band along the bottom and its lines.
  Vec2 band{1000, 420};
  float bandBottom = 50;
  Vec2 titleLine{940, 110};
  Vec2 nameLine{940, 80};
  Vec2 scoreLine{940, 90};
  int titleFont = 80;
  int nameFont = 52;
  int scoreFont = 56;
  float lineGap = 14;
  engine::Color band_ = engine::Color::rgba(40, 8, 48, 170);
  engine::Color ink = engine::Color::rgba(255, 255, 255);
  std::string fallbackBackground = "scenes/bg_beach";
};
const LookStyle& lookStyle() {
  static const LookStyle s;
  return s;
}

// The slot of the figure a category's item goes on (both pieces of a two-sided layer).
std::vector<std::string> slotsOf(const std::string& category, const ModelRig& rig) {
  if (category == "hair") return {"hairItem"};
  if (rig.twoSided.count(category)) return {category + "Left", category + "Right"};
  return {category};
}

// The sprites a model is drawn with: its set's layers and the rig's defaults, with a base
// model's body, face, brows, hair, closed eye and lips for models 0 to 3, as the match does.
std::map<std::string, std::string> modelSprites(int model, const ModelRig& rig) {
  std::map<std::string, std::string> sprites = modelSetSprites(lookModelSet(model), rig);
  if (model < 0 || model > 3) return sprites;
  auto base = rig.baseModels.find("Model" + std::to_string(model));
  const size_t lipsIndex = model == 3 ? 1 : 0;
  if (base == rig.baseModels.end() || base->second.size() < 5 || rig.modelLips.size() <= lipsIndex) return sprites;
  const std::vector<std::string>& a = base->second;
  sprites["body"] = a[0];
  sprites["face"] = a[1];
  sprites["eyebrows"] = a[2];
  sprites["hair"] = a[3];
  sprites["closedEye"] = a[4];
  sprites["closedEye2"] = a[4];
  sprites["lips"] = rig.modelLips[lipsIndex];
  return sprites;
}

void hide(const ModelFigure& f, const char* slot) {
  if (engine::SpriteRenderer* r = f.renderer(slot)) r->gameObject()->SetActive(false);
}

void caption(GameObject* root, const LookRecord& look, float k) {
  const LookStyle& ls = lookStyle();
  auto scaled = [k](Vec2 v) { return Vec2{v.x * k, v.y * k}; };
  auto font = [k](int px) { return std::max(1, static_cast<int>(px * k + 0.5f)); };
  GameObject* band = box(root, "Caption", Place::at(kBottom, scaled(ls.band), {0, -ls.bandBottom * k}));
  band->AddComponent<engine::Image>()->color = ls.band_;
  band->GetComponent<engine::Image>()->raycastTarget = false;
  engine::LayoutGroup* lines = column(band, "Lines", Place::fill(), {.spacing = ls.lineGap * k,
                                                                    .main = engine::LayoutGroup::Align::Center});
  label(lines->gameObject(), "Level", Place::sized(scaled(ls.titleLine)), look.levelName, font(ls.titleFont), ls.ink);
  label(lines->gameObject(), "Player", Place::sized(scaled(ls.nameLine)),
        look.playerName.empty() ? std::string("Player") : look.playerName, font(ls.nameFont), ls.ink);
  const std::string scores = "Score " + std::to_string(look.playerScore) + "  \u00b7  Rival " +
                             std::to_string(look.opponentScore) + (look.won ? "  \u00b7  Won" : "  \u00b7  Lost");
  label(lines->gameObject(), "Scores", Place::sized(scaled(ls.scoreLine)), scores, font(ls.scoreFont),
        style().color.caption);
}

}  // namespace

const char* lookModelSet(int model) {
  switch (model) {
    case 4: return "dark";
    case 5: return "east";
    case 6: return "indian";
    case 7: return "caucasian";
    default: return "model1";
  }
}

GameObject* buildLookPicture(GameObject* parent, const LookRecord& look, Vec2 size, bool withCaption,
                             std::vector<LookItem>* missing) {
  const LookStyle& ls = lookStyle();
  const ModelRig& rig = ModelRig::get();
  const float k = size.y > 0 ? size.y / ls.referenceHeight : 1.0f;
  if (missing) missing->clear();

  GameObject* root = box(parent, "LookPicture", Place::at(kCenter, size));
  // Its own canvas when it stands alone; inside another canvas it joins that one.
  root->AddComponent<engine::Canvas>();

  auto& levels = LevelLibrary::get().levels();
  const bool levelExists = look.levelIndex >= 0 && static_cast<size_t>(look.levelIndex) < levels.size() &&
                           LevelLibrary::get().playable(look.levelIndex);
  const LevelsSO* level = levelExists ? &levels[static_cast<size_t>(look.levelIndex)] : nullptr;

  auto* backdrop = box(root, "Background", Place::fill())->AddComponent<engine::Image>();
  backdrop->sprite = level && !level->levelBackground.empty() ? level->levelBackground : ls.fallbackBackground;
  backdrop->raycastTarget = false;

  GameObject* stage = box(root, "Stage", Place::fill());
  ModelFigure::Spec spec;
  spec.name = "Model";
  spec.sprites = modelSprites(look.model, rig);
  spec.height = ls.modelHeight * k;
  spec.blink.clear();  // a still picture: eyes open
  ModelFigure figure = ModelFigure::build(stage, spec, rig);
  figure.root->transform().anchoredPosition = {0, ls.modelTop * k};
  hide(figure, "hairItem");

  for (const LookItem& item : look.items) {
    std::vector<std::string> sprites = levelExists ? levelItemSprites(look.levelIndex, item.category)
                                                   : std::vector<std::string>{};
    const bool known = categoryByKey(item.category).has_value() && item.position >= 0 &&
                       static_cast<size_t>(item.position) < sprites.size();
    const std::string sprite = known ? sprites[static_cast<size_t>(item.position)] : std::string();
    if (sprite.empty() || engine::AssetCache::get().spritePath(sprite).empty()) {
      if (missing) missing->push_back(item);
      continue;
    }
    for (const std::string& slot : slotsOf(item.category, rig)) {
      engine::SpriteRenderer* r = figure.renderer(slot);
      if (!r) continue;
      r->sprite = sprite;
      r->gameObject()->SetActive(true);
    }
    // What wearing it hides, as the wardrobe does: a dress covers the default top and bottom,
    // a top or a bottom its own default, a hairdo the model's own hair.
    if (item.category == "dress") {
      hide(figure, "defaultTop");
      hide(figure, "defaultBottom");
    } else if (item.category == "top") {
      hide(figure, "defaultTop");
    } else if (item.category == "bottom") {
      hide(figure, "defaultBottom");
    } else if (item.category == "hair") {
      hide(figure, "hair");
    }
  }

  if (withCaption) caption(root, look, k);
  return root;
}

}  // namespace velmora
