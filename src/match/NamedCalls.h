#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Value.h"

namespace velmora {

/// Calls an operation of another subsystem's class on its class-wide instance, by name through
/// the inspector. Returns false, quietly, when the class or its instance is not in this build or
/// scene (the match runs without a tutorial or a wardrobe panel); a call that fails is logged.
bool callIfPresent(const std::string& className, const std::string& operation, std::vector<engine::Value> args = {});

/// A reference field of another class's instance, by name; null when any part is missing.
engine::Object* referenceOf(const std::string& className, const std::string& field);

/// An int field of another class's instance, by name; false when any part is missing.
bool intFieldOf(const std::string& className, const std::string& field, int& out);

/// The class-wide instance of a class known to the inspector, by name; null when none.
engine::Component* instanceOf(const std::string& className);

}  // namespace velmora
