/*
 * Connects the rig's tables of sprite names to the match's figures, registry and controller.
 * modelSetSprites makes the slot-to-picture map in the form a figure's Spec takes, and
 * bindModelSet later looks up the built figures' slots by the same names and stores them in the
 * registry. authorBaseModels copies the base models' picture lists to the controller, and
 * wearBaseModel puts one such list on a set of layers. Slot names are plain strings shared with
 * ModelFigure, so a spelling changed on one side only leaves a field unbound.
 */
#include "match/ModelBinding.h"

#include "engine/assets/AssetCache.h"
#include "engine/Log.h"

namespace velmora {

namespace {

// A missing key and a blank entry both come back as an empty string, so callers need no separate
// check for absence.
std::string lookup(const std::map<std::string, std::string>& m, const std::string& key) {
  auto it = m.find(key);
  return it == m.end() ? std::string() : it->second;
}

}  // namespace

// An unknown set is not an error: the map then holds just the defaults. The set's own layers are
// copied first because the later steps read from them or overwrite them.
std::map<std::string, std::string> modelSetSprites(const std::string& set, const ModelRig& rig) {
  std::map<std::string, std::string> s;
  auto own = rig.modelSets.find(set);
  if (own != rig.modelSets.end()) s = own->second;
  s["defaultTop"] = lookup(rig.defaults, "top");
  s["defaultBottom"] = lookup(rig.defaults, "bottom");
  // The second closed eye is an extra slot that repeats the set's own closedEye picture, so this
  // has to follow the copy of the set.
  s["closedEye2"] = lookup(s, "closedEye");
  // A derived layer's first picture, so what asks for a figure's art ahead asks for it too.
  for (const auto& [layer, d] : rig.derivedLayers)
    if (const std::string from = lookup(s, d.from); !from.empty() && !engine::AssetCache::get().spritePath(from + d.suffix).empty())
      s[layer] = from + d.suffix;
  // From here on the rig's defaults replace whatever the set itself named for these slots.
  s["lipstick"] = lookup(rig.defaults, "defaultLipstick");
  for (const char* side : {"Left", "Right"}) {
    // The keys must match the names ModelFigure::build gives two-sided pieces, layer plus side:
    // "lens" becomes "lensLeft" and "lensRight".
    s[std::string("lens") + side] = lookup(rig.defaults, "lensDefault");
    s[std::string("eyeShadow") + side] = lookup(rig.defaults, "defaultEyeShadow");
    s[std::string("eyelashes") + side] = lookup(rig.defaults, "defaultEyeLashes");
  }
  return s;
}

void authorBaseModels(GameController& c, const ModelRig& rig) {
  // A base model the rig does not name yields an empty list, which wearBaseModel refuses because
  // it needs five sprites.
  auto base = [&](const char* name) {
    auto it = rig.baseModels.find(name);
    return it == rig.baseModels.end() ? std::vector<std::string>{} : it->second;
  };
  c.Model0 = base("Model0");
  c.Model1 = base("Model1");
  c.Model2 = base("Model2");
  c.Model3 = base("Model3");
  c.ModelLipsAI = rig.modelLips;
}

bool wearBaseModel(const BaseModelLayers& layers, int model, const std::vector<std::string>& sprites,
                   const std::vector<std::string>& lips) {
  // Model 3 takes the second lips picture and every other model the first. With a single lips
  // entry, models 0 to 2 can be shown, while model 3 has index 1 against size 1 and is refused.
  const size_t lipsIndex = model == 3 ? 1 : 0;
  // Both lists are checked before the first layer is touched, so a look is put on whole or not at
  // all.
  if (sprites.size() < 5 || lips.size() <= lipsIndex) {
    // Authored data short of a picture would leave a model half drawn; keep the authored look.
    engine::logError("Model", model, " needs 5 sprites and ", lipsIndex + 1, " lips; the model keeps her authored look");
    return false;
  }
  // A null layer is skipped, so a figure lacking one of these slots still gets the rest and the
  // call still returns true.
  auto put = [](engine::SpriteRenderer* r, const std::string& s) {
    if (r) r->sprite = s;
  };
  // The position in the list decides the layer: 0 body, 1 face, 2 eyebrows, 3 hair, 4 closed eyes.
  // The last picture goes on both closed-eye layers, keeping them alike.
  put(layers.body, sprites[0]);
  put(layers.face, sprites[1]);
  put(layers.lips, lips[lipsIndex]);
  put(layers.eyebrows, sprites[2]);
  put(layers.hair, sprites[3]);
  put(layers.closedEye1, sprites[4]);
  put(layers.closedEye2, sprites[4]);
  return true;
}

std::vector<std::string> bindModelSet(References& r, const ModelFigure& girl, const ModelFigure& ai,
                                      const ModelRig& rig) {
  std::vector<std::string> missing;
  // The field is assigned even when the slot is absent, so an earlier binding is cleared rather
  // than left pointing at another figure. What gets reported is the registry field's name, not the
  // slot's.
  auto bind = [&](References::Renderer& field, const ModelFigure& f, const std::string& slot, const char* name) {
    field = f.renderer(slot);
    if (!field) missing.push_back(name);
  };
  auto object = [&](References::Object& field, engine::GameObject* g, const char* name) {
    field = g;
    if (!field) missing.push_back(name);
  };
  auto slotObject = [&](const ModelFigure& f, const std::string& slot) -> engine::GameObject* {
    engine::SpriteRenderer* s = f.renderer(slot);
    return s ? s->gameObject() : nullptr;
  };

  // These two fields hold the layers' game objects, not their renderers, hence the step through
  // slotObject.
  object(r.defaultTop, slotObject(girl, "defaultTop"), "defaultTop");
  object(r.defaultBottom, slotObject(girl, "defaultBottom"), "defaultBottom");
  r.lensDefault = lookup(rig.defaults, "lensDefault");

  struct Item {
    References::Renderer References::*field;
    const char* slot;
    const char* name;
  };
  // Several fields deliberately share a slot: defaultHairReference and hairs both reach "hair",
  // and lipStickReference and lipsNew both reach "lipstick". A picture set through one field
  // therefore shows through the other, and a missing shared slot is reported once for each field.
  // The worn hairdo has its own slot, "hairItem", drawn over "hair".
  static const Item kPlayer[] = {
      {&References::dressReference, "dress", "dressReference"},
      {&References::topReference, "top", "topReference"},
      {&References::bottomReference, "bottom", "bottomReference"},
      {&References::shoesReferences, "shoes", "shoesReferences"},
      {&References::purseReference, "purse", "purseReference"},
      {&References::hatReference, "hat", "hatReference"},
      {&References::braceletReference, "bracelet", "braceletReference"},
      {&References::locketReference, "locket", "locketReference"},
      {&References::headAccessoryReference, "headAccessory", "headAccessoryReference"},
      {&References::scarfReference, "scarf", "scarfReference"},
      {&References::lipStickReference, "lipstick", "lipStickReference"},
      {&References::blush1Reference, "blushLeft", "blush1Reference"},
      {&References::blush2Reference, "blushRight", "blush2Reference"},
      {&References::earrings1Reference, "earringsLeft", "earrings1Reference"},
      {&References::earrings2Reference, "earringsRight", "earrings2Reference"},
      {&References::eyebrowsReference, "eyebrows", "eyebrowsReference"},
      {&References::eyelashes1Reference, "eyelashesLeft", "eyelashes1Reference"},
      {&References::eyelashes2Reference, "eyelashesRight", "eyelashes2Reference"},
      {&References::eyeshadow1Reference, "eyeShadowLeft", "eyeshadow1Reference"},
      {&References::eyeshadow2Reference, "eyeShadowRight", "eyeshadow2Reference"},
      {&References::hairReference, "hairItem", "hairReference"},
      {&References::defaultHairReference, "hair", "defaultHairReference"},
      {&References::necklaceReference, "necklace", "necklaceReference"},
      {&References::nosepinsReference, "nosePins", "nosepinsReference"},
      {&References::lens1Reference, "lensLeft", "lens1Reference"},
      {&References::lens2Reference, "lensRight", "lens2Reference"},
      {&References::body, "body", "body"},
      {&References::face, "face", "face"},
      {&References::eyebrows, "eyebrows", "eyebrows"},
      {&References::hairs, "hair", "hairs"},
      {&References::lips, "lips", "lips"},
      {&References::lipsNew, "lipstick", "lipsNew"},
      {&References::closedEye1, "closedEye", "closedEye1"},
      {&References::closedEye2, "closedEye2", "closedEye2"},
  };
  for (const Item& i : kPlayer) bind(r.*i.field, girl, i.slot, i.name);

  // The same slot names are looked up on the opponent's figure here. eyebrowsAI and AIEyebrows are
  // one renderer, while AIHairs lies over hairsAI.
  static const Item kOpponent[] = {
      {&References::bodyAI, "body", "bodyAI"},
      {&References::faceAI, "face", "faceAI"},
      {&References::eyebrowsAI, "eyebrows", "eyebrowsAI"},
      {&References::hairsAI, "hair", "hairsAI"},
      {&References::lipsAI, "lips", "lipsAI"},
      {&References::AIDress, "dress", "AIDress"},
      {&References::AITop, "top", "AITop"},
      {&References::AIBottom, "bottom", "AIBottom"},
      {&References::AIPurse, "purse", "AIPurse"},
      {&References::AIShoes, "shoes", "AIShoes"},
      {&References::AILipstick, "lipstick", "AILipstick"},
      {&References::AIeyeShadowLeft, "eyeShadowLeft", "AIeyeShadowLeft"},
      {&References::AIeyeShadowRight, "eyeShadowRight", "AIeyeShadowRight"},
      {&References::AIeyeLashesLeft, "eyelashesLeft", "AIeyeLashesLeft"},
      {&References::AIeyeLashesRight, "eyelashesRight", "AIeyeLashesRight"},
      {&References::AILensLeft, "lensLeft", "AILensLeft"},
      {&References::AILensRight, "lensRight", "AILensRight"},
      {&References::AIHairs, "hairItem", "AIHairs"},
      {&References::AIBlushLeft, "blushLeft", "AIBlushLeft"},
      {&References::AIBlushRight, "blushRight", "AIBlushRight"},
      {&References::AIEyebrows, "eyebrows", "AIEyebrows"},
      {&References::AIEarringLeft, "earringsLeft", "AIEarringLeft"},
      {&References::AIEarringRight, "earringsRight", "AIEarringRight"},
      {&References::AINecklace, "necklace", "AINecklace"},
      {&References::AINosepin, "nosePins", "AINosepin"},
  };
  for (const Item& i : kOpponent) bind(r.*i.field, ai, i.slot, i.name);

  struct Effect {
    References::Object References::*field;
    const char* name;
  };
  static const Effect kEffects[] = {
      {&References::dressParticles, "dressParticles"},       {&References::topParticles, "topParticles"},
      {&References::bottomParticles, "bottomParticles"},     {&References::shoes1Particles, "shoes1Particles"},
      {&References::shoes2Particles, "shoes2Particles"},     {&References::purseParticles, "purseParticles"},
      {&References::braceletParticles, "braceletParticles"}, {&References::headAcessoriesParticles, "headAcessoriesParticles"},
      {&References::scarfParticles, "scarfParticles"},       {&References::lipstickParticles, "lipstickParticles"},
      {&References::blush1Particles, "blush1Particles"},     {&References::blush2Particles, "blush2Particles"},
      {&References::earrings1Particles, "earrings1Particles"}, {&References::earring2Particles, "earring2Particles"},
      {&References::necklaceParticles, "necklaceParticles"}, {&References::nosepinParticles, "nosepinParticles"},
  };
  // The name serves as both lookup key and reported name, so it must match ModelFigure's effect
  // table letter for letter. A figure built without effects has no particles or brushes, which
  // puts all 16 effects and the three brushes on the missing list.
  for (const Effect& e : kEffects) object(r.*e.field, girl.particle(e.name), e.name);
  object(r.MascaraBrush, girl.brush("MascaraBrush"), "MascaraBrush");
  object(r.LipstickBrush, girl.brush("LipstickBrush"), "LipstickBrush");
  object(r.EyeshadowBrush, girl.brush("EyeshadowBrush"), "EyeshadowBrush");

  // Default sprites are names rather than objects; one the rig lacks becomes an empty string and
  // is not added to the missing list.
  r.defaulteyebrowSprite = lookup(rig.defaults, "defaulteyebrowSprite");
  r.defaultEyeLashes = lookup(rig.defaults, "defaultEyeLashes");
  r.defaultLipstick = lookup(rig.defaults, "defaultLipstick");
  r.defaultEyeShadow = lookup(rig.defaults, "defaultEyeShadow");
  return missing;
}

}  // namespace velmora
