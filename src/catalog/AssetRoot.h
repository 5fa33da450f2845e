#pragma once
#include <string>

namespace velmora {

/// The asset folder of the run (VELMORA_ASSETS, else the build's asset folder).
std::string assetRoot();

}  // namespace velmora
