#pragma once
#include <vector>

#include "engine/Component.h"
#include "freemode/ChaptersModel.h"

namespace velmora::freemode {

/// Picks and prepares the chapter of the selected level when the game starts.
class Chapters : public engine::Behaviour<Chapters> {
 public:
  std::vector<engine::Weak<ChaptersModel>> Chapterss;
  int currentChap = 0;
  void Start() override;
};

}  // namespace velmora::freemode
