#pragma once
// Crystal equipment: the slot menu, the picker and the recomputation of their effects.
#include "core/game.h"

namespace lambert {

// The slot menu; the status screen opens it outside a fight. Its 0 entry applies the effects.
void RunCrystalMenu(Game& g);
// Chooses a crystal from the bag for the pending slot (CrystalMenu.PendingCrystal, 0 for none).
void PickCrystal(Game& g);
// Statistics from the bases and the fitted crystals, HP and WP capped, and the technique flags.
void ApplyCrystalEffects(Game& g);
// The statistics only, nothing capped, as a level-up recomputes them.
void ApplyCrystalStatEffects(Game& g);
// Every fitted crystal back to the bag, effects undone, slots and pending pick cleared (a new weapon).
void UnequipAllCrystals(Game& g);

}  // namespace lambert
