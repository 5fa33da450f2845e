#pragma once

namespace velmora {

/// Keeps the look the player submits in the lookbook: the running match's look with the scores the
/// submit screen shows (a tie is a win). Does nothing outside a match.
void recordSubmittedLook(int playerScore, int opponentScore);

}  // namespace velmora
