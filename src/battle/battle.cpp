// Placeholder until the battle engine is written: every fight is won at once, silently.
#include "battle/battle.h"

namespace lambert {

void RunBattle(Game& g) {
    g.enemy.Hp = 0;
    g.flags.LeaveSubMenu = 1;
}
void RunBattleFulbright(Game& g) { RunBattle(g); }
void RunBattleFinalBoss(Game& g) { RunBattle(g); }

}  // namespace lambert
