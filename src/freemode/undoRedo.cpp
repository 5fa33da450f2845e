/*
 * Registers the first undoRedo to wake as the class instance; a later one leaves an existing
 * registration alone.
 */
#include "freemode/undoRedo.h"

#include "engine/Inspector.h"

namespace velmora::freemode {

void undoRedo::Awake() {
  if (!instance.registered()) instance = this;
}

}  // namespace velmora::freemode

using velmora::freemode::undoRedo;
ENGINE_INSPECT(undoRedo) {
  cls.field("undoButton", &undoRedo::undoButton).required().field("listOfItems", &undoRedo::listOfItems).required();
}
