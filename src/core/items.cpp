// Placeholder until the item menu is written.
#include "core/items.h"

namespace lambert {

void RunItemMenu(Game& g) {
    g.travel.JustMoved = 0;
    g.flags.LeaveMenu = 1;
}
void UseFieldHeal(Game& g) { g.travel.JustMoved = 0; }

}  // namespace lambert
