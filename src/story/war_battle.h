#pragma once
// The army battle: the liberation army against the Empire, fought from a menu of its own.
#include "core/game.h"

namespace lambert {

// Runs one whole war. The caller sets WarBattle.ImperialTroops, ImperialAttack and
// ImperialDefense first and tests LoopFlags.GameOver afterwards. A victory leaves
// GameState.ArmyTroops as it was before the war; a defeat ends the game without saving.
void RunWarBattle(Game& g);

}  // namespace lambert
