/*
 * Gives the match one place to find the parts of a model, both by enum value and by registered
 * field name. Constant tables pair enum values with pointers to members; the accessors apply such
 * a pointer to their own registry, so one set of tables serves every instance. Values that are
 * None or out of range lead to shared empty objects and never to a null reference. Awake claims
 * the class-wide instance and then activates the start-up objects, and the inspector block at the
 * end publishes the fields under the same names the tables use.
 */
#include "match/References.h"

#include <array>

#include "engine/Inspector.h"

namespace velmora {

// Registration comes before the loop so that components woken by it can already reach this
// registry through instance. A handle that resolves to null is skipped and the rest still start.
// makeupSalon is not in the list, so this method leaves its state alone.
void References::Awake() {
  // Every model set carries a registry; the first one to wake is the match's, and a later one
  // never replaces it (but still wakes its own start-up objects).
  if (!instance.registered()) instance = this;
  // The start-up objects stay inactive in the scene until now, so their components wake in
  // this order: the match controller, the wardrobe panel, the opponent, the general buttons.
  for (Object* o : {&gameController, &inGameUI, &aiController, &generalBtn})
    if (engine::GameObject* g = o->get()) g->SetActive(true);
}

namespace {

// One table row: a name and a pointer to a data member of type M. The pointer holds no object,
// just which field to take, and is combined with a registry through this->*member. It is null in
// the None row, so it has to be tested before use.
template <class M>
struct Slot {
  // Must equal the string the field is registered under in the inspector block below, since nameOf
  // hands it out as the field's name. Spellings such as "headAcessoriesParticles" and
  // "earring2Particles" therefore have to change in both places or in neither.
  std::string_view name;
  M References::*member;
};
using LayerSlot = Slot<References::Renderer>;
using ObjectSlot = Slot<References::Object>;

// By ModelLayer, ModelEffect, OwnLook and Brush value; entry 0 stands for None.
constexpr std::array<LayerSlot, kModelLayerCount> kLayers{{
    {"", nullptr},
    {"topReference", &References::topReference},
    {"bottomReference", &References::bottomReference},
    {"dressReference", &References::dressReference},
    {"shoesReferences", &References::shoesReferences},
    {"purseReference", &References::purseReference},
    {"braceletReference", &References::braceletReference},
    {"headAccessoryReference", &References::headAccessoryReference},
    {"scarfReference", &References::scarfReference},
    {"lipsNew", &References::lipsNew},
    {"necklaceReference", &References::necklaceReference},
    {"eyebrowsReference", &References::eyebrowsReference},
    {"lens1Reference", &References::lens1Reference},
    {"lens2Reference", &References::lens2Reference},
    {"eyeshadow1Reference", &References::eyeshadow1Reference},
    {"eyeshadow2Reference", &References::eyeshadow2Reference},
    {"blush1Reference", &References::blush1Reference},
    {"blush2Reference", &References::blush2Reference},
    {"nosepinsReference", &References::nosepinsReference},
    {"hairReference", &References::hairReference},
    {"defaultHairReference", &References::defaultHairReference},
    {"earrings1Reference", &References::earrings1Reference},
    {"earrings2Reference", &References::earrings2Reference},
    {"eyelashes1Reference", &References::eyelashes1Reference},
    {"eyelashes2Reference", &References::eyelashes2Reference},
}};
// Rows are found by position, so a new ModelEffect value needs its row at the same index. The
// numbering differs from kLayers because shoes have two effects but one renderer: index 5 is
// purseReference there and shoes2Particles here. Too many rows fail to compile, but a missing last
// row compiles and is filled with an empty name and a null member, which then behaves like None.
constexpr std::array<ObjectSlot, kModelEffectCount> kEffects{{
    {"", nullptr},
    {"topParticles", &References::topParticles},
    {"bottomParticles", &References::bottomParticles},
    {"dressParticles", &References::dressParticles},
    {"shoes1Particles", &References::shoes1Particles},
    {"shoes2Particles", &References::shoes2Particles},
    {"purseParticles", &References::purseParticles},
    {"braceletParticles", &References::braceletParticles},
    {"headAcessoriesParticles", &References::headAcessoriesParticles},
    {"scarfParticles", &References::scarfParticles},
    {"necklaceParticles", &References::necklaceParticles},
    {"blush1Particles", &References::blush1Particles},
    {"blush2Particles", &References::blush2Particles},
    {"nosepinParticles", &References::nosepinParticles},
    {"earrings1Particles", &References::earrings1Particles},
    {"earring2Particles", &References::earring2Particles},
}};
// Holds bare member pointers without names, as nameOf has no overload for OwnLook. The fields are
// sprite strings, not object handles. The order counts here as well: index 1 is lensDefault and
// index 3 is defaultLipstick.
constexpr std::array<std::string References::*, kOwnLookCount> kOwnLooks{
    nullptr, &References::lensDefault, &References::defaulteyebrowSprite, &References::defaultLipstick,
    &References::defaultEyeShadow, &References::defaultEyeLashes};
// Same layout as kEffects, with the three brush objects after the None row.
constexpr std::array<ObjectSlot, kBrushCount> kBrushes{{
    {"", nullptr},
    {"LipstickBrush", &References::LipstickBrush},
    {"EyeshadowBrush", &References::EyeshadowBrush},
    {"MascaraBrush", &References::MascaraBrush},
}};

// Shared lookup behind the accessors and nameOf. It returns a reference into the table, which
// stays valid because the tables have static storage; a temporary array passed here would leave it
// dangling.
template <class T, size_t N>
const T& entry(const std::array<T, N>& table, auto value) {
  // A negative value wraps to a huge size_t, so the single upper-bound test in the next statement
  // catches both ends.
  const size_t i = static_cast<size_t>(value);
  // Out-of-range values fall back to the None row. In a table of four rows, 3 picks the last one,
  // while 4 and -1 both pick row 0.
  return table[i < N ? i : 0];
}

const References::Renderer kNoLayer;
const References::Object kNoObject;
const std::string kNoSprite;

}  // namespace

// The result refers to the field itself, so it follows later changes to the handle and is valid
// while this registry exists. The handle can still be empty for a real layer if nothing was
// assigned to it, so callers must check it as they would for None.
const References::Renderer& References::layer(ModelLayer l) const {
  const LayerSlot& s = entry(kLayers, l);
  return s.member ? this->*s.member : kNoLayer;
}

// Works like layer, with the particle objects' table and kNoObject as the empty result.
const References::Object& References::effect(ModelEffect e) const {
  const ObjectSlot& s = entry(kEffects, e);
  return s.member ? this->*s.member : kNoObject;
}

// The table holds the member pointers directly, so the null test is on the entry itself. An empty
// result can mean None or a default sprite that was never set; the two cannot be told apart from
// the string.
const std::string& References::ownLook(OwnLook o) const {
  std::string References::*m = entry(kOwnLooks, o);
  return m ? this->*m : kNoSprite;
}

// Shares kNoObject with effect, so None gives the same empty handle from both.
const References::Object& References::brush(Brush b) const {
  const ObjectSlot& s = entry(kBrushes, b);
  return s.member ? this->*s.member : kNoObject;
}

// The three overloads need no registry, since names come straight from the tables. The views point
// at string literals and stay valid for the whole run; None and out-of-range values give an empty
// view.
std::string_view References::nameOf(ModelLayer l) { return entry(kLayers, l).name; }
std::string_view References::nameOf(ModelEffect e) { return entry(kEffects, e).name; }
std::string_view References::nameOf(Brush b) { return entry(kBrushes, b).name; }

// Though the method is const, the returned record can be modified, and a change reaches everyone
// sharing the levels array. The pointer aims into the vector, so it must not be kept across
// anything that makes the vector grow or shrink.
LevelsSO* References::level(int position) const {
  // The null test must come first because size is read through the pointer, and negatives are
  // refused before the cast to size_t. With three levels, positions 0 to 2 are valid, and -1 and 3
  // give null.
  if (!levels || position < 0 || position >= static_cast<int>(levels->size())) return nullptr;
  return &(*levels)[static_cast<size_t>(position)];
}

}  // namespace velmora

using velmora::References;

// Stands outside the namespace, so the using declaration above is what lets the macro take the
// plain class name.
ENGINE_INSPECT(References) {
  // Each string is the name under which a field is found, so it must stay in step with the tables
  // above and with whatever looks fields up by name. The sprite strings and makeupSalon are
  // registered without required; the other fields carry it. levels is published as a property
  // whose getter gives just the number of levels, 0 when the array is null, so the records
  // themselves are not reachable through it.
  cls.field("defaultTop", &References::defaultTop).required()
      .field("defaultBottom", &References::defaultBottom).required()
      .field("lensDefault", &References::lensDefault)
      .field("dressReference", &References::dressReference).required()
      .field("dressParticles", &References::dressParticles).required()
      .field("topReference", &References::topReference).required()
      .field("topParticles", &References::topParticles).required()
      .field("bottomReference", &References::bottomReference).required()
      .field("bottomParticles", &References::bottomParticles).required()
      .field("shoesReferences", &References::shoesReferences).required()
      .field("shoes1Particles", &References::shoes1Particles).required()
      .field("shoes2Particles", &References::shoes2Particles).required()
      .field("purseReference", &References::purseReference).required()
      .field("purseParticles", &References::purseParticles).required()
      .field("hatReference", &References::hatReference).required()
      .field("braceletReference", &References::braceletReference).required()
      .field("braceletParticles", &References::braceletParticles).required()
      .field("locketReference", &References::locketReference).required()
      .field("headAccessoryReference", &References::headAccessoryReference).required()
      .field("headAcessoriesParticles", &References::headAcessoriesParticles).required()
      .field("scarfReference", &References::scarfReference).required()
      .field("scarfParticles", &References::scarfParticles).required()
      .field("lipStickReference", &References::lipStickReference).required()
      .field("lipstickParticles", &References::lipstickParticles).required()
      .field("blush1Reference", &References::blush1Reference).required()
      .field("blush2Reference", &References::blush2Reference).required()
      .field("blush1Particles", &References::blush1Particles).required()
      .field("blush2Particles", &References::blush2Particles).required()
      .field("earrings1Reference", &References::earrings1Reference).required()
      .field("earrings2Reference", &References::earrings2Reference).required()
      .field("earrings1Particles", &References::earrings1Particles).required()
      .field("earring2Particles", &References::earring2Particles).required()
      .field("eyebrowsReference", &References::eyebrowsReference).required()
      .field("eyelashes1Reference", &References::eyelashes1Reference).required()
      .field("eyelashes2Reference", &References::eyelashes2Reference).required()
      .field("eyeshadow1Reference", &References::eyeshadow1Reference).required()
      .field("eyeshadow2Reference", &References::eyeshadow2Reference).required()
      .field("hairReference", &References::hairReference).required()
      .field("defaultHairReference", &References::defaultHairReference).required()
      .field("necklaceReference", &References::necklaceReference).required()
      .field("necklaceParticles", &References::necklaceParticles).required()
      .field("nosepinsReference", &References::nosepinsReference).required()
      .field("nosepinParticles", &References::nosepinParticles).required()
      .field("lens1Reference", &References::lens1Reference).required()
      .field("lens2Reference", &References::lens2Reference).required()
      .field("defaulteyebrowSprite", &References::defaulteyebrowSprite)
      .field("defaultEyeLashes", &References::defaultEyeLashes)
      .field("defaultLipstick", &References::defaultLipstick)
      .field("defaultEyeShadow", &References::defaultEyeShadow)
      .field("MascaraBrush", &References::MascaraBrush).required()
      .field("LipstickBrush", &References::LipstickBrush).required()
      .field("EyeshadowBrush", &References::EyeshadowBrush).required()
      .field("CanvasAnimatorForBrushes", &References::CanvasAnimatorForBrushes).required()
      .field("GirlAnimator", &References::GirlAnimator).required()
      .field("AIAnimator", &References::AIAnimator).required()
      .field("body", &References::body).required()
      .field("face", &References::face).required()
      .field("eyebrows", &References::eyebrows).required()
      .field("hairs", &References::hairs).required()
      .field("lips", &References::lips).required()
      .field("lipsNew", &References::lipsNew).required()
      .field("closedEye1", &References::closedEye1).required()
      .field("closedEye2", &References::closedEye2).required()
      .field("bodyAI", &References::bodyAI).required()
      .field("faceAI", &References::faceAI).required()
      .field("eyebrowsAI", &References::eyebrowsAI).required()
      .field("hairsAI", &References::hairsAI).required()
      .field("lipsAI", &References::lipsAI).required()
      .field("AIDress", &References::AIDress).required()
      .field("AITop", &References::AITop).required()
      .field("AIBottom", &References::AIBottom).required()
      .field("AIPurse", &References::AIPurse).required()
      .field("AIShoes", &References::AIShoes).required()
      .field("AILipstick", &References::AILipstick).required()
      .field("AIeyeShadowLeft", &References::AIeyeShadowLeft).required()
      .field("AIeyeShadowRight", &References::AIeyeShadowRight).required()
      .field("AIeyeLashesLeft", &References::AIeyeLashesLeft).required()
      .field("AIeyeLashesRight", &References::AIeyeLashesRight).required()
      .field("AILensLeft", &References::AILensLeft).required()
      .field("AILensRight", &References::AILensRight).required()
      .field("AIHairs", &References::AIHairs).required()
      .field("AIBlushLeft", &References::AIBlushLeft).required()
      .field("AIBlushRight", &References::AIBlushRight).required()
      .field("AIEyebrows", &References::AIEyebrows).required()
      .field("AIEarringLeft", &References::AIEarringLeft).required()
      .field("AIEarringRight", &References::AIEarringRight).required()
      .field("AINecklace", &References::AINecklace).required()
      .field("AINosepin", &References::AINosepin).required()
      .field("gameController", &References::gameController).required()
      .field("inGameUI", &References::inGameUI).required()
      .field("aiController", &References::aiController).required()
      .field("generalBtn", &References::generalBtn).required()
      .field("makeupSalon", &References::makeupSalon)
      .property("levels", [](References& r) { return r.levels ? static_cast<int>(r.levels->size()) : 0; });
}
