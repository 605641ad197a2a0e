#pragma once
// The story scenes: those the main loop runs, and those the towns call from their menus.
#include "core/game.h"

namespace lambert {

// Run by the main loop.
void RunLeaderVote(Game& g);
void RunRebelBase(Game& g);

// Called by the towns.
void RunCalderonCityHall(Game& g);
void RunTristanCityHall(Game& g);
void RunTristanSlum(Game& g);
void RunGaiaKnightCityHall(Game& g);
void RunTenroukakuCityHall(Game& g);
void RunSonChiefHouse(Game& g);
void RunStoneGame(Game& g);
void RunNumberPuzzle(Game& g);

// Called by the palace after its last fight.
void RunEndingFulbrightKilled(Game& g);
void RunEndingFulbrightSaved(Game& g);

}  // namespace lambert
