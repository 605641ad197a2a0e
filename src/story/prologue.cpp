// The prologue chapters are not written yet: each returns at once, so a new game ends after
// the questionnaire's save.
#include "story/prologue.h"

namespace lambert {

void RunPrologueKnighting(Game&) {}
void RunPrologueValencia(Game&) {}
void RunPrologueBetrayal(Game&) {}

}  // namespace lambert
