/*
 * Applies a choice from the item lists to the model and stores its number in the preferences.
 * Lipstick, liner, shadow, lashes, brows, blush and contour record kind and number, bring out the
 * tool and start dropArea's routine at once, which reads both back from the preferences.
 * Foundation stops short of that and waits for the player to drop the sponge. Lenses, hair, nose
 * pins and bags are worn directly, without a routine.
 */
#include "freemode/listSubCategoryManager.h"

#include "engine/Inspector.h"
#include "freemode/FreeUi.h"
#include "freemode/dropArea.h"
#include "freemode/soundManager.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {
namespace {
// The stored item numbers count from 1 (0 and below: nothing chosen).
const std::string& at(const std::vector<std::string>& list, int value) {
  // A value of 3 gives index 2; zero and every negative number become -1, the index handed over
  // for no item.
  return spriteAt(list, value > 0 ? value - 1 : -1);
}
void click() { soundManager::play(&soundManager::itemClick); }
void runRoutine() {
  if (dropArea* area = dropArea::instance.get()) area->onDragEnded();
}
}  // namespace

void listSubCategoryManager::Awake() { instance = this; }

// kind and key are separate because they can differ: the liner is of kind "liners" but its number
// is stored under "eyeLiners". dropArea picks its recipe by the first and reads the number from
// the second.
void listSubCategoryManager::startTool(const Obj& tool, const char* kind, const char* key, int value) {
  setShown(lipstickBg, true);
  setShown(tool, true);
  setShown(buttonLock2, true);
  prefs().SetString("selectedObject", kind);
  prefs().SetInt(key, value);
  // Must come last, since onDragEnded reads the kind and number just stored.
  runRoutine();
}

// Undoes a choice at once, without an animation. "selectedObject" keeps its old value; the 0 under
// key is what records the removal.
void listSubCategoryManager::stopTool(const Obj& tool, const char* key, const Layer& layer) {
  prefs().SetInt(key, 0);
  clearLayer(layer);
  setShown(lipstickBg, false);
  setShown(tool, false);
}

// Follows the steps of startTool with one more in between: the chosen sprite has to be worn before
// the routine starts, because dropArea's lipstick recipe sets none and fades in what its layer
// already has.
void listSubCategoryManager::lipstick1(int value) {
  if (value > 0) {
    setShown(lipstickBg, true);
    setShown(lipstickDrag, true);
    setShown(buttonLock2, true);
    prefs().SetString("selectedObject", "lipstick");
    prefs().SetInt("lipstick", value);
    wear(lipstick, at(dragLipstickSprite, value));
    runRoutine();
  } else {
    stopTool(lipstickDrag, "lipstick", lipstick);
  }
  click();
}

void listSubCategoryManager::eyeLiners1(int value) {
  if (value > 0) startTool(linerDrag, "liners", "eyeLiners", value);
  else stopTool(linerDrag, "eyeLiners", liner);
  click();
}

void listSubCategoryManager::eyeShadow1(int value) {
  if (value > 0) {
    startTool(eyeShadowDrag, "eyeShadow", "eyeShadow", value);
  } else {
    stopTool(eyeShadowDrag, "eyeShadow", eyeShadow);
    // The closed-eye layer returns to its default sprite, whereas the open-eye layer is simply
    // cleared.
    wear(closedEyeShadow, defaultClosedEyeShadowSprite);
  }
  click();
}

void listSubCategoryManager::eyeLashes1(int value) {
  if (value > 0) startTool(lashesDrag, "lashes", "eyeLashes", value);
  else stopTool(lashesDrag, "eyeLashes", lashes);
  click();
}

// Spelled out rather than sent through startTool, which would show this class's own blocker
// instead of the drop area's.
void listSubCategoryManager::eyeBrows1(int value) {
  if (value > 0) {
    // The blocker shown is the drop area's own.
    if (dropArea* area = dropArea::instance.get()) setShown(area->buttonLock2, true);
    setShown(lipstickBg, true);
    setShown(eyeBrowDrag, true);
    prefs().SetString("selectedObject", "eyeBrows");
    prefs().SetInt("eyeBrows", value);
    runRoutine();
  } else {
    stopTool(eyeBrowDrag, "eyeBrows", eyebrows);
    // The routine faded the model's own brows to 0 as the new ones came in, so a removal has to
    // bring them back to full opacity.
    if (auto* brows = eyeBrowDefault.get()) brows->color.a = 1.0f;
  }
  click();
}

void listSubCategoryManager::blush1(int value) {
  if (value > 0) startTool(blushDrag, "blush", "blush", value);
  else stopTool(blushDrag, "blush", blush);
  click();
}

void listSubCategoryManager::contour1(int value) {
  if (value > 0) startTool(contourDrag, "contour", "contour", value);
  else stopTool(contourDrag, "contour", contour);
  click();
}

// Choosing a shade starts no routine: dropArea::dropTool does that when the sponge lands on the
// face, so the kind and number must already be stored by then. The face and body layers change
// together, both when worn and when cleared.
void listSubCategoryManager::foundation1(int value) {
  if (value > 0) {
    prefs().SetString("selectedObject", "foundation");
    prefs().SetInt("foundation", value);
    wear(foundation, at(dragFoundationSprite, value));
    wear(foundationBody, at(dragFoundationBodySprite, value));
    // The sponge comes out for the player to drag onto the face, which blends the shade in.
    setShown(lipstickBg, true);
    setShown(foundationDrag, true);
  } else {
    prefs().SetInt("foundation", 0);
    clearLayer(foundation);
    clearLayer(foundationBody);
    setShown(lipstickBg, false);
    setShown(foundationDrag, false);
  }
  click();
}

void listSubCategoryManager::lens1(int value) {
  prefs().SetInt("lens", value);
  // Both eyes get the same sprite, and 0 puts the default lens back instead of clearing the
  // layers.
  const std::string& sprite = value > 0 ? at(lensSprite, value) : defaultlens;
  wear(lensLeft, sprite);
  wear(lensRight, sprite);
  click();
}

void listSubCategoryManager::hairs1(int value) {
  prefs().SetInt("hairs", value);
  if (value > 0) {
    wear(hairs, at(hairsSprite, value));
    // Default and chosen hair swap places: the default is hidden while a chosen one is worn and
    // returns on removal, so the two do not overlap.
    setShown(hairsDefault, false);
  } else {
    clearLayer(hairs);
    setShown(hairsDefault, true);
  }
  click();
}

void listSubCategoryManager::nosepins1(int value) {
  prefs().SetInt("nosepin", value);
  if (value > 0) {
    // The shine restarts only when a pin is put on, not when it is taken off; bags1 follows the
    // same pattern.
    restartEffect(nosepinShine);
    wear(nosepin, at(nosepinSprite, value));
  } else {
    clearLayer(nosepin);
  }
  click();
}

void listSubCategoryManager::bags1(int value) {
  prefs().SetInt("bags", value);
  if (value > 0) {
    restartEffect(bagShine);
    wear(bag, at(bagSprite, value));
  } else {
    clearLayer(bag);
  }
  click();
}

}  // namespace velmora::freemode

using velmora::freemode::listSubCategoryManager;
// The item methods are registered as ops, while startTool and stopTool are reached only through
// them.
ENGINE_INSPECT(listSubCategoryManager) {
  using L = listSubCategoryManager;
  cls.field("lensLeft", &L::lensLeft).required().field("lensRight", &L::lensRight).required()
      .field("nosepin", &L::nosepin).required().field("bag", &L::bag).required()
      .field("hairs", &L::hairs).required().field("eyebrows", &L::eyebrows).required()
      .field("eyeShadow", &L::eyeShadow).required().field("lashes", &L::lashes).required()
      .field("liner", &L::liner).required().field("contour", &L::contour).required()
      .field("blush", &L::blush).required().field("lipstick", &L::lipstick).required()
      .field("foundation", &L::foundation).required().field("foundationBody", &L::foundationBody).required()
      .field("closedEyeShadow", &L::closedEyeShadow).required().field("eyeBrowDefault", &L::eyeBrowDefault).required()
      .field("nosepinShine", &L::nosepinShine).required().field("bagShine", &L::bagShine).required()
      .field("hairsDefault", &L::hairsDefault).required()
      .field("lipstickBg", &L::lipstickBg).required().field("lipstickDrag", &L::lipstickDrag).required()
      .field("foundationDrag", &L::foundationDrag).required().field("blushDrag", &L::blushDrag).required()
      .field("contourDrag", &L::contourDrag).required().field("linerDrag", &L::linerDrag).required()
      .field("lashesDrag", &L::lashesDrag).required().field("eyeShadowDrag", &L::eyeShadowDrag).required()
      .field("eyeBrowDrag", &L::eyeBrowDrag).required().field("buttonLock2", &L::buttonLock2).required()
      .field("lensSprite", &L::lensSprite).field("nosepinSprite", &L::nosepinSprite)
      .field("bagSprite", &L::bagSprite).field("hairsSprite", &L::hairsSprite)
      .field("dragLipstickSprite", &L::dragLipstickSprite).field("dragFoundationSprite", &L::dragFoundationSprite)
      .field("dragFoundationBodySprite", &L::dragFoundationBodySprite)
      .field("defaultlens", &L::defaultlens).field("defaultClosedEyeShadowSprite", &L::defaultClosedEyeShadowSprite)
      .op("lipstick1", &L::lipstick1).op("eyeLiners1", &L::eyeLiners1).op("eyeShadow1", &L::eyeShadow1)
      .op("eyeLashes1", &L::eyeLashes1).op("eyeBrows1", &L::eyeBrows1).op("blush1", &L::blush1)
      .op("contour1", &L::contour1).op("foundation1", &L::foundation1).op("lens1", &L::lens1)
      .op("hairs1", &L::hairs1).op("nosepins1", &L::nosepins1).op("bags1", &L::bags1);
}
