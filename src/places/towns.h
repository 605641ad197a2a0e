/*
 * Declares one entry function for each town, village and checkpoint that the main loop runs, each
 * taking the Game. Tristan's and the Valencia castle town's pass a constant TownDef to RunTown,
 * whose hub loop returns once LoopFlags.LeaveScene is set.
 */
#pragma once
// The towns, villages and checkpoints that the main loop runs.
#include "core/game.h"

namespace lambert {

void TownMints(Game& g);
void TownTeim(Game& g);
void TownSheek(Game& g);
void CheckpointParis(Game& g);
void TownCalderon(Game& g);
void VillageRuinedCalderon(Game& g);
void TownGalia(Game& g);
void TownArles(Game& g);
void TownDaos(Game& g);
void TownDelos(Game& g);
void CheckpointUtai(Game& g);
void CheckpointKron(Game& g);
void TownTristan(Game& g);
void TownKaku(Game& g);
void CheckpointKirov(Game& g);
void VillageNameless(Game& g);
void TownSiria(Game& g);
void TownGaiaKnightCity(Game& g);
void TownNagisaan(Game& g);
void TownTenroukaku(Game& g);
void TownMiria(Game& g);
void CheckpointKoryumon(Game& g);
void TownSon(Game& g);
void VillageValenciaCastleTown(Game& g);

}  // namespace lambert
