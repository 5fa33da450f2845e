// The free-mode game scene: the model on the level's background, the wardrobe's two panels, the
// top bar, the objective, preview and stage clear, the mystery boxes, settings and the toast;
// the level and chapter assets fill the clothes and accessory lists.
#include <algorithm>
#include <set>

#include "ads/GameAdsController.h"
#include "audio/SoundLibrary.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "freemode/Chapters.h"
#include "freemode/DragAndDrop.h"
#include "freemode/MakeupItemDrag.h"
#include "freemode/FreeAnimations.h"
#include "freemode/FreeAssetLoader.h"
#include "freemode/FreeKeys.h"
#include "freemode/FreeSettingsPanel.h"
#include "freemode/GameManager.h"
#include "freemode/GameTopBarPanel.h"
#include "freemode/ModelPanel.h"
#include "freemode/MysteryBox.h"
#include "freemode/MysteryBoxPanel.h"
#include "freemode/ObjectivePanel.h"
#include "freemode/PreviewPanel.h"
#include "freemode/StageClearPanel.h"
#include "freemode/ToastPanel.h"
#include "freemode/WardrobePanel.h"
#include "freemode/dressesFunctionality.h"
#include "freemode/dropArea.h"
#include "freemode/levels.h"
#include "freemode/listSubCategoryManager.h"
#include "freemode/preview.h"
#include "freemode/stageClear.h"
#include "freemode/starsScript.h"
#include "freemode/undoButton.h"
#include "freemode/undoRedo.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"
#include "scenes/FreeBuild.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;
using namespace freemode;

namespace {

// Indexed by selected % 10, so it must keep exactly ten entries. A shorter table would be read
// past its end, and entries past the tenth would go unused.
const char* const kThemes[] = {"beach",     "indianGlam",   "cruiseDinner",  "westernWedding", "nightGlam",
                               "cityTour",  "birthdayBash", "musicFestival", "summerPicnic",   "indianWedding"};

// Levels 13-20 dress their clients for a theme of their own; the first twelve cycle the ten.
const char* const kLaterThemes[] = {"summerPicnic", "musicFestival", "beach", "cityTour",
                                    "cruiseDinner", "westernWedding", "nightGlam", "indianWedding"};

// Each level's page of the story: the client's occasion, under her name on the objective panel.
const char* const kBriefs[] = {
    "A sunny day at the beach: keep it light and bright.", "A palace reception: gold, jewels and glamour.",
    "Dinner at the captain's table, under the moon.",      "A country wedding among the roses.",
    "A glittering night out in the city.",                 "A day of sightseeing and shopping in Velmora.",
    "Her birthday party: balloons, cake and fun.",         "Three days of music at the summer festival.",
    "A picnic in the park on a sunny afternoon.",          "Her wedding day under the flower canopy.",
    "She hosts tonight's gala by the sea.",                "She sits for a portrait in the palace gallery.",
    "Afternoon tea on the garden lawn.",                   "Her first concert on the festival's main stage.",
    "A garden party on the sunny shore.",                  "The premiere of her new film in the city.",
    "A ballet gala on the evening cruise.",                "Dinner at the country lodge after a day on the slopes.",
    "Walking the red carpet at the night awards.",         "The grand finale: her most glamorous look yet."};

// Same order as kBriefs, one client to one brief by level index: entry 12, "Tea Party Belle", goes
// with "Afternoon tea on the garden lawn." Both tables are copied into the GameManager below, so
// inserting a client here means inserting a brief at the same place.
const char* const kClients[] = {"Sunny Mia",   "Princess Anika", "Captain's Guest", "Country Bride", "Night Star",
                                "City Walker", "Birthday Girl",  "Festival Fan",    "Picnic Queen",  "Royal Bride",
                                "Gala Host",   "Art Muse",       "Tea Party Belle", "Pop Idol",      "Garden Guest",
                                "Movie Star",  "Ballet Dancer",  "Ski Queen",       "Red Carpet",    "Grand Finale"};

// Builds count asset names numbered upward from first, with single digits padded to two:
// ids("icons/blush", 2, 3) gives "icons/blush/03" and "icons/blush/04". A count of 0 gives an
// empty list.
std::vector<std::string> ids(const std::string& folder, int count, int first = 0) {
  std::vector<std::string> out;
  for (int i = first; i < first + count; ++i) out.push_back(folder + (i < 10 ? "/0" : "/") + std::to_string(i));
  return out;
}

// A list the scene fills itself: one copied item button per sprite, its tap the operation with
// the item's position + 1.
void fillList(engine::GameObject* list, engine::GameObject* templ, const std::vector<std::string>& icons,
              const std::string& operation) {
  // The buttons go into the first grandchild of the list, so the list's layout has to keep its
  // content object there. An unset list or one without children gives null here.
  engine::GameObject* content = list && list->child(0) ? list->child(0)->child(0) : nullptr;
  // Without a place for the buttons or a template to copy, the list stays as it is and nothing is
  // reported.
  if (!content || !templ) return;
  for (size_t i = 0; i < icons.size(); ++i) {
    engine::GameObject* copy = engine::World::current().Instantiate(templ, content);
    copy->name = std::to_string(i + 1);
    // Activated explicitly, so the copy doesn't depend on whether the template itself is kept
    // switched off.
    copy->SetActive(true);
    ItemSlotHandles slot = itemSlotHandles(copy);
    showItemSlot(slot, {.icon = icons[i]});
    auto* drag = copy->AddComponent<MakeupItemDrag>();
    // The drag component carries the same icon and the same 1-based number as the tap, so dragging
    // and tapping refer to the same item. The third sprite, i = 2, is number 3 in both.
    drag->icon = icons[i];
    drag->wornKey = MakeupItemDrag::wornKeyOf(operation);
    drag->number = static_cast<int>(i) + 1;
    // The number travels as the argument of the named operation. A slot without a button is still
    // filled and draggable, it just has no tap.
    if (auto* b = slot.button.get()) b->onClick.add(operation, {static_cast<int>(i) + 1});
  }
}

// One component under `assets` for each file of a content folder, in the folder's order. A
// faulty file is refused whole (its errors logged), so no half-read level or chapter is offered.
template <class Model, class Load>
std::vector<Model*> loadAssets(engine::GameObject* assets, const std::string& folder, const char* objectName,
                               Load load) {
  // Plain pointers to components whose objects hang under `assets`; they stay usable only as long
  // as those objects do.
  std::vector<Model*> loaded;
  for (const std::string& file : FreeAssetLoader::files(folder)) {
    // The component has to exist before loading because the loader fills it in place; that is why
    // a refusal must also undo the object.
    auto* m = engine::GameObject::Create(objectName, assets)->AddComponent<Model>();
    std::vector<std::string> errors;
    if (!load(file, *m, errors)) {
      for (auto& e : errors) engine::logError(e);
      // Destroys the whole object, not just the component, so no empty "Level" or "Chapter" object
      // is left under `assets`.
      engine::World::current().Destroy(m->gameObject());
      continue;
    }
    // Reached only after a successful load, so a refused file leaves no gap: of three files with
    // the second refused, the third ends up at position 1.
    loaded.push_back(m);
  }
  return loaded;
}

std::vector<std::shared_ptr<engine::AudioClip>> previewClips() { return SoundLibrary::clips("freeMode", "previewClips"); }

}  // namespace

// Builds in order of dependence: the panels first, then the components that receive their handles,
// then the item lists, and last the level and chapter assets, which need the wardrobe's item
// template. Moving a component above its panel would leave it nothing to bind.
void buildFreeGameScene(engine::Scene&) {
  const Style& s = style();
  GameObject::Create("GameAdsController")->AddComponent<GameAdsController>();
  // The stored level index is forced into 0 to 29 before use. A negative value would otherwise
  // give a negative remainder and index the theme table before its start.
  const int selected = std::clamp(prefs().GetInt(FreeKeys::selectedlevel, 0), 0, 29);
  // Indices 12 to 19 use the later table, the others the ten-theme cycle: 11 gives kThemes[1],
  // "scenes/bg_indianGlam"; 12 gives kLaterThemes[0], "scenes/bg_summerPicnic"; 20 is back at
  // kThemes[0], "scenes/bg_beach".
  const std::string background =
      std::string("scenes/bg_") + (selected >= 12 && selected < 20 ? kLaterThemes[selected - 12] : kThemes[selected % 10]);

  GameObject* ui = screen("GameCanvas");
  box(ui, "Background", Place::fill())->AddComponent<engine::Image>()->sprite = background;
  animate(ui, "canvas", false);
  // Takes the same background name as the scene, so the look is previewed against the picture it
  // was dressed on.
  PreviewHandles previewPanel = buildPreviewPanel(ui, background);

  // The stage: the model fills the height between the top bar and the lists, left of the tabs.
  const float top = s.size.topBar.y + s.gap.normal;
  // Room for one row of item slots with a normal gap above and below.
  const float bottom = s.size.itemSlot.y + 2 * s.gap.normal;
  // What is left of a 1920-unit canvas height once the top and bottom strips are taken off. Taller
  // slots or a taller top bar therefore shrink the model.
  const float height = 1920.0f - top - bottom;
  GameObject* stage = box(ui, "Stage", Place::fill({0, top, s.size.tab.x, bottom}));
  // The width follows from the height at a fixed 1000 to 2200 proportion, so the figure is never
  // stretched: if the strips took 600 units, the height would be 1320 and the width 600.
  ModelHandles model = buildModelPanel(stage, Place::at(kCenter, {height * 1000.0f / 2200.0f, height}), "model0");
  // Must come before the GameManager is wired, which fetches the Animator from this same object as
  // lensAnimation.
  animate(model.lensLeft->gameObject(), "lens", false);

  WardrobeHandles wardrobe = buildWardrobePanel(ui);
  // Needs the finished wardrobe, since the boxes are built into its dress-up list.
  MysteryBoxHandles boxes = buildMysteryBoxPanel(wardrobe.dressup.get(), ui);
  GameTopBarHandles bar = buildGameTopBarPanel(ui);
  ObjectiveHandles objective = buildObjectivePanel(ui);
  // The GameManager component is added only further down; at this point it is referred to by name
  // alone, so renaming it or its closing operation means changing these strings too.
  FreeSettingsHandles settings = buildFreeSettingsPanel(ui, "GameManager", "closeSettingsPanel", false);
  StageClearHandles clear = buildStageClearPanel(ui);
  // The index is taken once settings and stage clear exist, which puts the found item after them
  // among the canvas's children. The toast is built afterwards and so still comes later.
  boxes.itemFound->SetSiblingIndex(ui->childCount() - 1);
  ToastHandles toastPanel = buildToastPanel(ui);

  // The model's clothing layers and defaults.
  auto* dresses = model.girl->AddComponent<dressesFunctionality>();
  dresses->DefaultshirtSprite = "models/defaults/top";
  dresses->DefaultpantSprite = "models/defaults/bottom";
  // Clothes are split into layers: a full dress and trousers have three each, a top has one. Each
  // of these layers is paired with a Heart handle, while shoes, necklace and earrings are paired
  // with a Shine handle.
  kit::bind(dresses, "Model", model, [](dressesFunctionality& d, const ModelHandles& m) {
    d.defaultshirt = m.defaultshirt;
    d.defaultpant = m.defaultpant;
    d.fullDressSpriteTop = m.fullTop;
    d.fullDressSpriteMid = m.fullMid;
    d.fullDressSpriteBottom = m.fullBottom;
    d.shirtSpriteTop = m.shirtTop;
    d.pantSpriteTop = m.pantTop;
    d.pantSpriteMid = m.pantMid;
    d.pantSpriteBottom = m.pantBottom;
    d.fullDressSpriteTopHeart = m.fullTopHeart;
    d.fullDressSpriteMidHeart = m.fullMidHeart;
    d.fullDressSpriteBottomHeart = m.fullBottomHeart;
    d.shirtSpriteTopHeart = m.shirtTopHeart;
    d.pantSpriteTopHeart = m.pantTopHeart;
    d.pantSpriteMidHeart = m.pantMidHeart;
    d.pantSpriteBottomHeart = m.pantBottomHeart;
    d.shoes = m.shoes;
    d.shoesShine = m.shoesShine;
    d.necklaces = m.necklace;
    d.necklacesShine = m.necklaceShine;
    d.earrings = m.earrings;
    d.earringsShine = m.earringsShine;
  });

  // Make-up, hair and accessories, with the sprites their lists offer.
  auto* lists = ui->AddComponent<listSubCategoryManager>();
  // These counts go with the fillList calls below: 6 lenses, 4 nose pins, 8 hairstyles, 8
  // lipsticks and 3 foundations. Buttons send numbers from 1 up to the count, so a list and its
  // sprites have to grow together.
  lists->lensSprite = ids("items/lens", 6);
  lists->nosepinSprite = ids("items/nosePins", 4);
  lists->bagSprite = ids("items/purse", 6);
  lists->hairsSprite = ids("items/hair", 8);
  lists->dragLipstickSprite = ids("items/lipstick", 8);
  lists->dragFoundationSprite = {"models/model0/face", "models/model0/face", "models/model0/face"};
  lists->dragFoundationBodySprite = {"models/model0/body", "models/model0/body", "models/model0/body"};
  lists->defaultlens = "models/defaults/lensDefault";
  lists->defaultClosedEyeShadowSprite = "";
  kit::bind(lists, "Model", model, [&](listSubCategoryManager& l, const ModelHandles& m) {
    l.lensLeft = m.lensLeft;
    l.lensRight = m.lensRight;
    l.nosepin = m.nosepin;
    l.bag = m.bag;
    l.hairs = m.hairs;
    l.eyebrows = m.eyebrows;
    l.eyeShadow = m.eyeShadow;
    l.lashes = m.lashes;
    l.liner = m.liner;
    l.contour = m.contour;
    l.blush = m.blush;
    l.lipstick = m.lipstick;
    l.foundation = m.foundation;
    l.foundationBody = m.foundationBody;
    l.closedEyeShadow = m.closedEyeShadow;
    l.eyeBrowDefault = m.eyeBrowDefault;
    l.nosepinShine = m.nosepinShine;
    l.bagShine = m.bagShine;
    l.hairsDefault = m.hairsDefault;
    l.lipstickBg = m.lipstickBg;
    // This is the tools handle, the same one the GameManager gets as its lipstickDrag, and not
    // lipstickTool, which receives the DragAndDrop component below.
    l.lipstickDrag = m.tools;
    l.foundationDrag = m.foundationTool;
    l.blushDrag = m.blushTool;
    l.contourDrag = m.contourTool;
    l.linerDrag = m.linerTool;
    l.lashesDrag = m.lashesTool;
    l.eyeShadowDrag = m.eyeShadowTool;
    l.eyeBrowDrag = m.eyeBrowTool;
    // Comes from the wardrobe and not from the model, which is why this binding captures its
    // surroundings.
    l.buttonLock2 = wardrobe.buttonLock2;
  });
  auto* area = model.faceArea->AddComponent<dropArea>();
  area->foundationSprite = "models/model0/face";
  // The same picture as the last of the five blush sprites on the next line, since ids counts from
  // 00 to 04.
  area->contourSprite = "items/blush/04";
  area->blushSprite = ids("items/blush", 5);
  // Liner and lashes share one set of pictures, so replacing a file in that folder changes both.
  area->eyeLinersSprite = ids("items/eyelashes", 5);
  area->eyeBrowsSprite = ids("items/eyebrows", 4);
  area->eyeLashesSprite = ids("items/eyelashes", 5);
  area->eyeShadowSprite = ids("items/eyeShadow", 8);
  area->closedEyeShadowSprite = std::vector<std::string>(9, "");
  kit::bind(area, "Model", model, [&](dropArea& a, const ModelHandles& m) {
    a.lipsticks = m.lipstick;
    a.foundation = m.foundation;
    a.blush = m.blush;
    a.eyeLiners = m.liner;
    a.eyeBrows = m.eyebrows;
    a.eyeBrowsDefault = m.eyeBrowDefault;
    a.eyeLashes = m.lashes;
    a.eyeShadow = m.eyeShadow;
    a.closedEyeShadow = m.closedEyeShadow;
    a.contour = m.contour;
    a.buttonLock2 = wardrobe.buttonLock2;
  });
  // Each tool is used without a null test, so all eight handles must be set by the model panel.
  for (auto* t : {model.lipstickTool.get(), model.linerTool.get(), model.eyeShadowTool.get(), model.lashesTool.get(),
                  model.eyeBrowTool.get(), model.blushTool.get(), model.contourTool.get(), model.foundationTool.get()}) {
    auto* drag = t->AddComponent<DragAndDrop>();
    // Every tool ends its drag in the same static dropTool, which gets the dragged component
    // itself; the callback captures nothing and so can't outlast anything it needs.
    drag->dragEndedCallback = [](DragAndDrop* d) { dropArea::dropTool(d); };
    // Only the foundation tool gets this mark; the other seven keep the field's default.
    if (t == model.foundationTool.get()) drag->foundation = "foundation";
  }

  // The scene's controller, bound to every list, tab and panel.
  auto* gm = ui->AddComponent<GameManager>();
  kit::checkHandles("Wardrobe", wardrobe, gm);
  kit::checkHandles("TopBar", bar, gm);
  kit::checkHandles("Objective", objective, gm);
  kit::bind(gm, "GameSettings", settings, [](GameManager& g, const FreeSettingsHandles& h) {
    g.settingPanel = h.root;
    g.musicSlider = h.music;
    g.sfxSlider = h.sfx;
  });
  gm->lensAnimation = model.lensLeft->gameObject()->GetComponent<engine::Animator>();
  gm->dressupItemList = wardrobe.dressup;
  gm->makeupItemList = wardrobe.makeup;
  gm->toastMessage = toastPanel.root;
  gm->categories = wardrobe.categories;
  gm->itemList = wardrobe.lists;
  gm->canvas = ui;
  // Looks a list up by category code, which tabOf turns into a position in wardrobe.lists. The
  // codes used below have gaps (12, then 17, 18, 20, 22, 24), so they can't serve as positions.
  // The position isn't range-checked: a negative result would turn into a huge index in the cast.
  auto listOf = [&](int code) { return wardrobe.lists[static_cast<size_t>(GameManager::tabOf(code))]; };
  // Two fields share one list here, as they do for full dresses and trousers below; hiding or
  // filling it through either name affects both.
  gm->shirtList = gm->shirts = listOf(0);
  gm->lipstickList = listOf(1);
  gm->eyeLinerList = listOf(2);
  gm->eyeShadowList = listOf(3);
  gm->lensList = listOf(4);
  gm->eyeLashesList = listOf(5);
  gm->eyeBrowsList = listOf(6);
  gm->blushList = listOf(7);
  gm->contourList = listOf(8);
  gm->foundationList = listOf(9);
  gm->fullDressesList = gm->fullDress = listOf(10);
  gm->pantList = gm->pants = listOf(11);
  gm->hairsList = listOf(12);
  // Comes straight from a wardrobe handle instead of a category code.
  gm->hairCutList = wardrobe.hairCutList;
  gm->shoeWedgeList = listOf(17);
  gm->NecklaceList = listOf(18);
  gm->EarringLongList = listOf(20);
  gm->nosePinList = listOf(22);
  gm->bagList = listOf(24);
  gm->girl = model.girl;
  gm->lipstickBg = model.lipstickBg;
  gm->lipstickDrag = model.tools;
  // Names and briefs are copied as strings, and position i in one belongs to position i in the
  // other.
  gm->levelsName.assign(std::begin(kClients), std::end(kClients));
  gm->levelObjectives.assign(std::begin(kBriefs), std::end(kBriefs));
  gm->Objectives = objective.objectives;
  gm->ObjectivesName = objective.name;
  gm->ObjectivesHeading = objective.headingText;
  gm->ObjectivesBody = objective.body;
  gm->objectivePanel = objective.root;
  // Despite the similar names these are two objects: objectivePanel is the panel's root, this one
  // is its heading.
  gm->levelsObjectivePanel = objective.heading;
  gm->subChapter = bar.subChapter;
  gm->makeupBtn = bar.makeupBtn;
  gm->previewBtn = bar.previewBtn;
  gm->submitBtn = bar.submitBtn;

  auto* undo = bar.root->AddComponent<undoRedo>();
  undo->undoButton = bar.undo;
  undo->listOfItems = bar.undoHistory;
  bar.root->AddComponent<undoButton>();

  // The scene's own lists: make-up, lenses, hair and nose pins.
  engine::GameObject* templ = wardrobe.itemTemplate.get();
  // Besides matching the sprite counts of listSubCategoryManager, the lists should match those of
  // the drop area: 5 liners, 8 eye shadows, 5 lashes, 4 eyebrows and 5 blushes.
  fillList(listOf(1).get(), templ, ids("icons/lipstick", 8), "listSubCategoryManager.lipstick1");
  fillList(listOf(2).get(), templ, ids("icons/eyelashes", 5), "listSubCategoryManager.eyeLiners1");
  fillList(listOf(3).get(), templ, ids("icons/eyeShadow", 8), "listSubCategoryManager.eyeShadow1");
  fillList(listOf(4).get(), templ, ids("icons/lens", 6), "listSubCategoryManager.lens1");
  // The icons are those of the liner list; only the operation name tells a lash button from a
  // liner button.
  fillList(listOf(5).get(), templ, ids("icons/eyelashes", 5), "listSubCategoryManager.eyeLashes1");
  fillList(listOf(6).get(), templ, ids("icons/eyebrows", 4), "listSubCategoryManager.eyeBrows1");
  fillList(listOf(7).get(), templ, ids("icons/blush", 5), "listSubCategoryManager.blush1");
  // Shows pictures 03 and 04 of the blush folder, but the buttons still count from 1: tapping the
  // one with icon 03 sends 1, and the one with 04 sends 2.
  fillList(listOf(8).get(), templ, ids("icons/blush", 2, 3), "listSubCategoryManager.contour1");
  fillList(listOf(9).get(), templ, {"ui/tab_makeup", "ui/tab_makeup", "ui/tab_makeup"}, "listSubCategoryManager.foundation1");
  fillList(listOf(12).get(), templ, ids("icons/hair", 8), "listSubCategoryManager.hairs1");
  fillList(listOf(22).get(), templ, ids("icons/nosePins", 4), "listSubCategoryManager.nosepins1");

  // The level and chapter assets: each file a component of its own, refused whole when faulty.
  GameObject* assets = GameObject::Create("Assets");
  auto* picker = assets->AddComponent<levels>();
  // One set serves every loadLevel call, so the check of level numbers spans all files instead of
  // starting afresh with each.
  std::set<std::string> levelNumbers;
  const auto loadLevel = [&levelNumbers](const std::string& file, LevelsModel& m, std::vector<std::string>& errors) {
    return FreeAssetLoader::loadLevel(file, m, errors, levelNumbers);
  };
  for (LevelsModel* m : loadAssets<LevelsModel>(assets, "levels", "Level", loadLevel)) {
    // Renamed only now, because the number is known once the file has been read.
    m->gameObject()->name = "Level" + m->levelNbr;
    m->generalBtn = templ;
    // Positions follow the folder's order of accepted files, not the level number, so a refused
    // file moves each later level down by one.
    picker->level.emplace_back(m);
  }
  auto* chapters = assets->AddComponent<Chapters>();
  for (ChaptersModel* c : loadAssets<ChaptersModel>(assets, "chapters", "Chapter", FreeAssetLoader::loadChapter)) {
    c->gameObject()->name = "Chapter" + c->chpNbr;
    c->generalBtn = templ;
    chapters->Chapterss.emplace_back(c);
  }

  // Mystery boxes: the catalogue's dresses, tops and trousers.
  auto* mystery = boxes.root->AddComponent<MysteryBox>();
  for (const std::string& d : ids("items/dress", 8)) mystery->MysteryDressModelFull.push_back({d, mysteryDressType::mid});
  for (const std::string& t : ids("items/top", 6)) mystery->MysteryDressModelTop.push_back({t, mysteryDressType::top});
  for (const std::string& b : ids("items/bottom", 6)) mystery->MysteryDressModelBottoms.push_back({b, mysteryDressType::bottom});
  kit::bind(mystery, "MysteryBoxes", boxes, [&](MysteryBox& m, const MysteryBoxHandles& h) {
    m.mysteryBoxButtons = h.boxes;
    m.ItemFoundPanel = h.itemFound;
    m.DressImagePanel = h.itemPicture;
    m.ItemNameText = h.itemName;
    // Runs parallel to DressesParticlesEffect below: the seven garment layers and their seven
    // Heart handles stand in the same order, so a layer added to one needs its partner at the same
    // position in the other.
    m.dressRenderers = {model.shirtTop, model.pantTop, model.pantMid, model.pantBottom,
                        model.fullTop, model.fullMid, model.fullBottom};
    m.DressesParticlesEffect = {model.shirtTopHeart, model.pantTopHeart, model.pantMidHeart, model.pantBottomHeart,
                                model.fullTopHeart, model.fullMidHeart, model.fullBottomHeart};
    // The box's position decides its kind: the first offers "full", the second "top", and whatever
    // follows "bottom". Unset boxes are skipped without shifting the rest.
    for (size_t i = 0; i < h.boxes.size(); ++i)
      if (auto* b = h.boxes[i].get())
        b->onClick.add("MysteryBox.showVideoForMysteryBox", {std::string(i == 0 ? "full" : i == 1 ? "top" : "bottom")}, &m);
  });

  // Preview, submit and the stage-clear panel.
  auto* look = ui->AddComponent<preview>();
  look->previewClips = previewClips();
  look->backgroundPreview = previewPanel.root;
  look->bottomCanvas = wardrobe.root;
  look->girl = model.girl;
  look->playResult = clear.root;
  look->topBar = bar.root;
  look->levelCompleteQuote = clear.quote;
  // The stageClear component below is given this same button, so both work on one object.
  look->nextBtn = clear.next;
  look->backBtn = previewPanel.back;
  // The preview panel's own submit button; the one on the top bar went to the GameManager.
  look->submitBtn = previewPanel.submit;
  look->toastMessage = toastPanel.root;
  // One reward for each of the 30 level indices the clamp above allows. It rises by 25 within each
  // group of ten and then starts again: index 0 gives 100, 9 gives 325, 10 gives 100.
  for (int i = 0; i < 30; ++i) look->coinToAdd.push_back(100 + 25 * (i % 10));
  auto* stars = clear.starsRow->AddComponent<starsScript>();
  kit::bind(stars, "StageClear", clear, [](starsScript& st, const StageClearHandles& h) {
    st.stars = h.stars;
    st.reasons = h.reasons;
  });
  auto* ending = clear.root->AddComponent<stageClear>();
  ending->nextBtn = clear.next;
  ending->homeBtn = clear.home;
}

}  // namespace velmora
