/*
 * Resets the look in one step: the saved worn-item keys first, then the model's layers through the
 * two managers. Each manager is optional, so the keys are cleared even when neither exists. Most
 * layers are simply cleared, while lenses, closed eye shadow, shirt and pants receive their
 * default sprites.
 */
#include "freemode/undoButton.h"

#include "engine/Inspector.h"
#include "freemode/FreeKeys.h"
#include "freemode/FreeUi.h"
#include "freemode/dressesFunctionality.h"
#include "freemode/dropArea.h"
#include "freemode/listSubCategoryManager.h"
#include "freemode/soundManager.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

void undoButton::undoFunction() {
  for (const char* key : kWornItemKeys) prefs().SetInt(key, 0);
  if (listSubCategoryManager* l = listSubCategoryManager::instance.get()) {
    using L = listSubCategoryManager;
    // A new makeup or hair layer has to be added to this list, or its item stays on the model
    // after an undo.
    for (L::Layer* layer : {&l->nosepin, &l->bag, &l->hairs, &l->eyebrows, &l->eyeShadow, &l->lashes, &l->liner,
                            &l->contour, &l->blush, &l->lipstick, &l->foundation, &l->foundationBody})
      clearLayer(*layer);
    wear(l->lensLeft, l->defaultlens);
    wear(l->lensRight, l->defaultlens);
    wear(l->closedEyeShadow, l->defaultClosedEyeShadowSprite);
    // The default brows and hair are separate from the layers cleared above, so they must be
    // brought back themselves: alpha to 1, and shown again.
    if (auto* brows = l->eyeBrowDefault.get()) brows->color.a = 1.0f;
    setShown(l->hairsDefault, true);
  }
  if (dressesFunctionality* d = dressesFunctionality::instance.get()) {
    using D = dressesFunctionality;
    // Clears the full dress and the separate pieces alike, so it need not know which outfit was
    // worn.
    for (D::Layer* layer : {&d->fullDressSpriteTop, &d->fullDressSpriteMid, &d->fullDressSpriteBottom,
                            &d->shirtSpriteTop, &d->pantSpriteTop, &d->pantSpriteMid, &d->pantSpriteBottom, &d->shoes,
                            &d->necklaces, &d->earrings})
      clearLayer(*layer);
    wear(d->defaultshirt, d->DefaultshirtSprite);
    wear(d->defaultpant, d->DefaultpantSprite);
  }
  soundManager::play(&soundManager::selectButtonClick);
}

}  // namespace velmora::freemode

using velmora::freemode::undoButton;
ENGINE_INSPECT(undoButton) { cls.op("undoFunction", &undoButton::undoFunction); }
