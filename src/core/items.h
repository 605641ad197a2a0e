#pragma once
#include "core/game.h"

namespace lambert {

// The item list; in battle the return ring is neither listed nor accepted.
void RunItemMenu(Game& g);
// The heal technique used outside battle (roads and dungeons, while HealEnabled is 1).
void UseFieldHeal(Game& g);

}  // namespace lambert
