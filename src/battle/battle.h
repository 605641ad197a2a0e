#pragma once
// The one-against-one fight and its two final-palace variants.
#include "core/game.h"

namespace lambert {

// Fights the enemy in Enemy on the ground in BattleState.GeoElement. Callers test
// LoopFlags.GameOver right after it.
void RunBattle(Game& g);
// The possessed ally's fight: a fourth command to wait, and the spared ending.
void RunBattleFulbright(Game& g);
// The final boss: holy or dark ground, fixed.
void RunBattleFinalBoss(Game& g);

}  // namespace lambert
