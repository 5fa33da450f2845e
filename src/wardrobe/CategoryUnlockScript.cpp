/*
 * Gives the inspector an empty description, as the component has no fields.
 */
#include "wardrobe/CategoryUnlockScript.h"

#include "engine/Inspector.h"

namespace velmora {

ENGINE_INSPECT(CategoryUnlockScript) {}

}  // namespace velmora
