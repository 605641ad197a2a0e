#pragma once
// Crystal equipment: the slot menu, the picker and the recomputation of their effects.
#include "core/game.h"

namespace lambert {

void RunCrystalMenu(Game& g);
void PickCrystal(Game& g);
// Statistics from the bases and the fitted crystals, and the technique flags.
void ApplyCrystalEffects(Game& g);
// The statistics only, as a level-up recomputes them.
void ApplyCrystalStatEffects(Game& g);
// Every fitted crystal back to the bag, effects undone (a new weapon, say).
void UnequipAllCrystals(Game& g);

}  // namespace lambert
