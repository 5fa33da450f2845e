#pragma once
#include <string>

namespace velmora {

/// The localisation table: one entry ("EnergyBarFull" reads "Full"); any other term reads as itself.
struct ScriptLocalization {
  static std::string EnergyBarFull() { return "Full"; }
  /// The text of a term.
  static std::string Get(const std::string& term) { return term == "EnergyBarFull" ? EnergyBarFull() : term; }
};

}  // namespace velmora
