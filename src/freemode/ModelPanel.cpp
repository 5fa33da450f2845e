// The model, layer by layer in the rig's order. Two-sided pieces (lenses, eye shadow, lashes,
// liner, blush, contour, earrings) sit where the rig puts them, left and right.
#include "freemode/ModelPanel.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/assets/AssetCache.h"
#include "freemode/BackHairLayer.h"
#include "freemode/FreeAnimations.h"
#include "freemode/MirrorLayer.h"

namespace velmora::freemode {

using namespace kit;
using Json = nlohmann::json;

namespace {

// Reads the rig's measurements from JSON and builds the model from them as a stack of images in
// one box. Rig holds positions in frame units, and Builder multiplies them by one scale to place
// pieces, effects and the face area. Children are drawn in the order they are created, so the
// order of calls in buildModelPanel decides what covers what. The handles returned give other code
// its access to the layers, most of which start disabled and without a sprite.
struct Piece {
  engine::Vec2 frame{0, 0};
  engine::Vec2 left{0, 0}, right{0, 0};
};

// Positions count from the frame's top left corner, in frame units. The defaults stay in force
// when the file cannot be read.
struct Rig {
  engine::Vec2 frame{1000, 2200};
  Json points = Json::object();
  Json twoSided = Json::object();

  engine::Vec2 point(const char* name) const {
    auto it = points.find(name);
    // A point that is missing or is not a pair falls back to the middle of the frame, {500, 1100}
    // for the default one, so an effect still has a place.
    if (it == points.end() || !it->is_array() || it->size() < 2) return {frame.x / 2, frame.y / 2};
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
  }
  Piece piece(const char* name) const {
    Piece p;
    auto it = twoSided.find(name);
    // An unknown name gives a piece of zero size: both of its images are still created and their
    // handles work, but they take up no room.
    if (it == twoSided.end()) return p;
    const Json& j = *it;
    p.frame = {j.value("/frame/w"_json_pointer, 0.0f), j.value("/frame/h"_json_pointer, 0.0f)};
    p.left = {j.value("/left/x"_json_pointer, 0.0f), j.value("/left/y"_json_pointer, 0.0f)};
    p.right = {j.value("/right/x"_json_pointer, 0.0f), j.value("/right/y"_json_pointer, 0.0f)};
    return p;
  }
};

Rig readRig() {
  Rig rig;
  const std::string path = engine::AssetCache::root() + "/art/rig.json";
  std::ifstream in(path);
  // The last argument turns parse exceptions off, so a missing or malformed file comes back as a
  // discarded value and is caught by the check below.
  Json j = Json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::logError(path, ": cannot be read as JSON; the model uses its default frame");
    return rig;
  }
  rig.frame = {j.value("/frame/w"_json_pointer, 1000.0f), j.value("/frame/h"_json_pointer, 2200.0f)};
  if (j.contains("points")) rig.points = j["points"];
  if (j.contains("twoSided")) rig.twoSided = j["twoSided"];
  return rig;
}

// Keeps a reference to the rig, not a copy, so the Rig must outlive the Builder.
class Builder {
 public:
  Builder(engine::GameObject* girl, const Rig& rig, float scale) : girl_(girl), rig_(rig), scale_(scale) {}

  engine::Image* layer(engine::GameObject* parent, const std::string& name, const std::string& sprite = {}) {
    auto* img = box(parent, name, Place::fill())->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->raycastTarget = false;
    // A layer without a sprite starts disabled, so an empty slot draws nothing until something is
    // put on it.
    img->setEnabled(!sprite.empty());
    return img;
  }
  engine::Image* layer(const std::string& name, const std::string& sprite = {}) { return layer(girl_, name, sprite); }

  // The left piece at its rig place, and a copy of it at the right one.
  engine::Image* twoSided(const std::string& name, const char* rigName, bool mirrorFollows = true,
                          engine::Image** rightOut = nullptr) {
    // Both sides share one frame size; the rig gives them separate positions.
    const Piece p = rig_.piece(rigName);
    const engine::Vec2 size{p.frame.x * scale_, p.frame.y * scale_};
    auto* left = box(girl_, name + "Left", Place::at(kTopLeft, size, {p.left.x * scale_, p.left.y * scale_}))
                     ->AddComponent<engine::Image>();
    left->raycastTarget = false;
    left->setEnabled(false);
    engine::GameObject* rightGo = box(girl_, name + "Right", Place::at(kTopLeft, size, {p.right.x * scale_, p.right.y * scale_}));
    auto* right = rightGo->AddComponent<engine::Image>();
    right->raycastTarget = false;
    right->setEnabled(false);
    // The right piece repeats the left one by itself, so callers need to change the left image
    // alone. Without the mirror the caller must set both sides, and takes the right one through
    // rightOut.
    if (mirrorFollows) rightGo->AddComponent<MirrorLayer>()->source = left;
    if (rightOut) *rightOut = right;
    return left;
  }

  // A sparkle or heart at a rig point, hidden until its layer changes.
  engine::GameObject* effect(const std::string& name, const char* at, const std::string& sprite,
                             const std::string& clip) {
    const engine::Vec2 p = rig_.point(at);
    const float side = style().size.iconButton.x;
    // Half the side is taken off so that the picture is centred on the point. With a scale of 0.5
    // and a side of 100, a point at x 500 gives a left edge of 250 - 50 = 200.
    engine::Image* img = picture(girl_, name, Place::at(kTopLeft, {side, side}, {p.x * scale_ - side / 2, p.y * scale_ - side / 2}),
                                 sprite);
    animate(img->gameObject(), clip);
    img->gameObject()->SetActive(false);
    return img->gameObject();
  }

  engine::Vec2 at(const char* point) const {
    const engine::Vec2 p = rig_.point(point);
    return {p.x * scale_, p.y * scale_};
  }

 private:
  engine::GameObject* girl_;
  const Rig& rig_;
  float scale_;
};

}  // namespace

// Full layers stretch to the box while two-sided pieces are scaled evenly, so the box must keep
// the rig frame's proportions for the two to line up. A frame of 1000 by 2200 in a box 500 wide
// needs a height of 1100.
ModelHandles buildModelPanel(engine::GameObject* parent, const Place& where, const std::string& set) {
  const Style& s = style();
  const Rig rig = readRig();
  engine::GameObject* girl = box(parent, "Girl", where);
  // The scale comes from the width alone and serves both axes.
  const float scale = where.size.x / rig.frame.x;
  animate(girl, "girl");
  Builder b(girl, rig, scale);
  const std::string base = "models/" + set + "/";
  ModelHandles h;
  h.girl = girl;
  // The back of her hair goes first, under the body and everything she wears; it follows the
  // hair layers below once they exist.
  engine::Image* hairBack = b.layer("HairBack");
  // Body, face, eyebrows and hair come from the chosen set, such as "models/model0/body"; the
  // default clothes and lenses are shared by all sets.
  h.body = b.layer("Body", base + "body");
  h.foundationBody = b.layer("FoundationBody");
  h.defaultpant = b.layer("DefaultPant", "models/defaults/bottom");
  h.pantTop = b.layer("PantTop");
  h.pantMid = b.layer("PantMid");
  h.pantBottom = b.layer("PantBottom");
  h.defaultshirt = b.layer("DefaultShirt", "models/defaults/top");
  h.shirtTop = b.layer("ShirtTop");
  h.fullTop = b.layer("FullDressTop");
  h.fullMid = b.layer("FullDressMid");
  h.fullBottom = b.layer("FullDressBottom");
  h.shoes = b.layer("Shoes");
  h.necklace = b.layer("Necklace");
  h.bag = b.layer("Bag");
  h.face = b.layer("Face", base + "face");
  h.foundation = b.layer("Foundation");
  h.blush = b.twoSided("Blush", "blush");
  // Contour uses the blush entry of the rig, as the liner below uses that of the lashes, so each
  // pair shares its places and the later one is drawn on top.
  h.contour = b.twoSided("Contour", "blush");
  h.lipstick = b.layer("Lipstick");
  engine::Image* lensRight = nullptr;
  // The lenses are the one pair without a mirror: each has its own handle and must be given its
  // own sprite.
  h.lensLeft = b.twoSided("Lens", "lens", false, &lensRight);
  h.lensRight = lensRight;
  for (engine::Image* lens : {h.lensLeft.get(), lensRight}) {
    lens->sprite = "models/defaults/lensDefault";
    // twoSided leaves its images disabled, so the default lenses have to be switched on here.
    lens->setEnabled(true);
  }
  h.eyeShadow = b.twoSided("EyeShadow", "eyeShadow");
  h.lashes = b.twoSided("Lashes", "eyelashes");
  h.liner = b.twoSided("Liner", "eyelashes");
  h.closedEyeShadow = b.layer("ClosedEyeShadow");
  h.eyeBrowDefault = b.layer("EyeBrowsDefault", base + "eyebrows");
  h.eyebrows = b.layer("EyeBrows");
  h.nosepin = b.layer("NosePin");
  engine::Image* hairDefault = b.layer("HairDefault", base + "hair");
  // This handle is the object rather than its image, unlike the other layers.
  h.hairsDefault = hairDefault->gameObject();
  h.hairs = b.layer("Hair");
  auto* back = hairBack->gameObject()->AddComponent<BackHairLayer>();
  // The chosen hair is listed ahead of the default, and the sources are set before resolve is
  // called.
  back->sources = {h.hairs, hairDefault};
  back->resolve();
  h.earrings = b.twoSided("Earrings", "earrings");

  // Clothes answer with a soft heart, jewellery, shoes and the bag with a sparkle.
  struct Effect {
    // A pointer to a member of ModelHandles, which lets the loop below store each new object in
    // its own handle.
    ModelHandles::Obj ModelHandles::*handle;
    const char* name;
    const char* at;
    bool heart;
  };
  // The effects are created after the layers, so they appear over the clothes and hair. Their
  // places are rig points, and several share one, such as "hip".
  const Effect effects[] = {
      {&ModelHandles::fullTopHeart, "FullDressTopHeart", "neck", true},
      {&ModelHandles::fullMidHeart, "FullDressMidHeart", "waist", true},
      {&ModelHandles::fullBottomHeart, "FullDressBottomHeart", "hip", true},
      {&ModelHandles::shirtTopHeart, "ShirtTopHeart", "waist", true},
      {&ModelHandles::pantTopHeart, "PantTopHeart", "hip", true},
      {&ModelHandles::pantMidHeart, "PantMidHeart", "hip", true},
      {&ModelHandles::pantBottomHeart, "PantBottomHeart", "hip", true},
      {&ModelHandles::shoesShine, "ShoesShine", "footLeft", false},
      {&ModelHandles::necklaceShine, "NecklaceShine", "neck", false},
      {&ModelHandles::earringsShine, "EarringsShine", "earLeft", false},
      {&ModelHandles::nosepinShine, "NosePinShine", "nose", false},
      {&ModelHandles::bagShine, "BagShine", "wristRight", false},
  };
  for (const Effect& e : effects)
    h.*e.handle = b.effect(e.name, e.at, e.heart ? "fx/sparkle_soft" : "fx/sparkle", e.heart ? "heart" : "shine");

  // The face area covers the face from ear to ear and brow to chin; its animator moves the tools.
  const engine::Vec2 earL = b.at("earLeft"), earR = b.at("earRight"), brow = b.at("browLeft"), neck = b.at("neck");
  // The height is the distance from brow to neck plus a third, and the box starts a quarter of
  // that height above the brow, which puts its lower edge exactly at the neck. With the brow at
  // 200 and the neck at 350 the height is 150 + 50 = 200, the top is 150 and the bottom 350.
  const engine::Vec2 faceSize{earR.x - earL.x, neck.y - brow.y + (neck.y - brow.y) / 3};
  engine::GameObject* face = box(girl, "FaceArea", Place::at(kTopLeft, faceSize, {earL.x, brow.y - faceSize.y / 4}));
  h.faceArea = face;
  animate(face, "face", false);
  // The backdrop of a make-up routine glows behind the head: drawn over the face it would cover
  // the very make-up going on.
  const engine::Vec2 glowSize{faceSize.x * 1.9f, faceSize.y * 1.9f};
  // The glow is 1.9 times the face area and shares its centre, so it moves out by half of the
  // extra size. An area 200 wide gives a glow of 380, starting 90 to the left of it.
  engine::Image* bg = picture(girl, "MakeupBg",
                              Place::at(kTopLeft, glowSize, {earL.x - (glowSize.x - faceSize.x) / 2,
                                                             brow.y - faceSize.y / 4 - (glowSize.y - faceSize.y) / 2}),
                              "fx/sparkle_soft");
  bg->color.a = 0.6f;
  bg->raycastTarget = false;
  // Being created late, the glow would be drawn on top; as first child it lies behind even the
  // back hair.
  bg->gameObject()->SetSiblingIndex(0);
  bg->gameObject()->SetActive(false);
  h.lipstickBg = bg->gameObject();
  // The tools hang under the face area, so they move along with it.
  engine::GameObject* tools = box(face, "Tools", Place::fill());
  h.tools = tools;
  const engine::Vec2 toolSize = s.size.badge;
  auto tool = [&](const char* name, const std::string& sprite) {
    engine::Image* img = picture(tools, name, Place::at(kRight, toolSize, {toolSize.x, 0}), sprite);
    // Unlike the layers, a tool takes touches. It stays inactive until it is called for.
    img->raycastTarget = true;
    img->gameObject()->SetActive(false);
    return img->gameObject();
  };
  // The first seven are the ones a list switch puts away; the sponge is the eighth.
  h.lipstickTool = tool("Lipstick", "fx/brush_lipstick");
  h.linerTool = tool("Liner", "fx/brush_mascara");
  h.eyeShadowTool = tool("EyeShadow", "fx/brush_eyeshadow");
  h.lashesTool = tool("Lashes", "fx/brush_mascara");
  h.eyeBrowTool = tool("EyeBrow", "fx/brush_eyeshadow");
  h.blushTool = tool("Blush", "fx/brush_eyeshadow");
  h.contourTool = tool("Contour", "fx/brush_eyeshadow");
  h.foundationTool = tool("Foundation", "fx/sparkle_soft");
  // The sponge is drawn turned half round.
  h.foundationTool->transform().localRotation = 180;
  return h;
}

}  // namespace velmora::freemode
