#pragma once
// The dungeons that the main loop runs (the prologue's forest is run by its chapter).
#include "core/game.h"

namespace lambert {

void DungeonMistyForest(Game& g);
void DungeonTailLakeCastle(Game& g);
void DungeonMountMarc(Game& g);
void DungeonJeanCave(Game& g);
void DungeonMountGiza(Game& g);
void DungeonTowerOfRevenge(Game& g);
void DungeonElfForest(Game& g);
void DungeonDwarfCave(Game& g);
void DungeonEarthCave(Game& g);
void DungeonAncientForest(Game& g);
void DungeonGolgothaHill(Game& g);
void DungeonMountHakutei(Game& g);
void DungeonValenciaPalace(Game& g);

}  // namespace lambert
