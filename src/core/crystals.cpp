// Placeholder until the crystal menu is written.
#include "core/crystals.h"

namespace lambert {

void RunCrystalMenu(Game&) {}
void PickCrystal(Game&) {}
void ApplyCrystalEffects(Game&) {}
void ApplyCrystalStatEffects(Game&) {}
void UnequipAllCrystals(Game&) {}

}  // namespace lambert
