#pragma once
// A header of the lowest room that reaches up into the game: the check must refuse it.
#include "match/Rival.h"
