#pragma once
#include <string>

namespace velmora::freemode {

/// The slot a mystery dress fills.
enum class mysteryDressType { mid = 0, top = 1, bottom = 2 };

/// One dress a mystery box can hold.
struct mysteryDressModel {
  std::string dress;
  mysteryDressType MysteryDressType = mysteryDressType::mid;
};

}  // namespace velmora::freemode
