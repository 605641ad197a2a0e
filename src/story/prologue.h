#pragma once
// The three prologue chapters, run by the program entry before the main loop.
#include "core/game.h"

namespace lambert {

void RunPrologueKnighting(Game& g);
void RunPrologueValencia(Game& g);
void RunPrologueBetrayal(Game& g);

}  // namespace lambert
