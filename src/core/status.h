#pragma once
#include "core/game.h"

namespace lambert {

// The hero's status screen; outside battle it goes on into the crystal menu.
void ShowStatus(Game& g);

}  // namespace lambert
