#pragma once
#include "core/game.h"

namespace lambert {

// The new game's ten questions; sets story progress 1 and saves.
void RunNewGameQuestionnaire(Game& g);

}  // namespace lambert
