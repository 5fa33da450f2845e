#include "looks/LookbookRecording.h"

#include "engine/Log.h"
#include "looks/LookRecord.h"
#include "looks/LookbookStore.h"

namespace velmora {

void recordSubmittedLook(int playerScore, int opponentScore) {
  std::optional<LookRecord> look = currentLook();
  if (!look) {
    engine::logWarning("lookbook: a look was submitted outside a match; nothing recorded");
    return;
  }
  // The scores of record are the ones the player was shown.
  look->playerScore = playerScore;
  look->opponentScore = opponentScore;
  look->won = playerScore >= opponentScore;
  lookbook().add(std::move(*look));
}

}  // namespace velmora
