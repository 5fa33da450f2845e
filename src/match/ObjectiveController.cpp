/*
 * Registers the Objectives list with the inspector under that same name.
 */
#include "match/ObjectiveController.h"

#include "engine/Inspector.h"

using velmora::ObjectiveController;

ENGINE_INSPECT(ObjectiveController) { cls.field("Objectives", &ObjectiveController::Objectives); }
