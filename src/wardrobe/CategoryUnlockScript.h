#pragma once
#include "engine/Component.h"

namespace velmora {

/// A placeholder component of the category tabs; it has no fields and no operations.
class CategoryUnlockScript : public engine::Behaviour<CategoryUnlockScript> {};

}  // namespace velmora
