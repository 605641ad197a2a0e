// Placeholder until the bestiary's rows are written.
#include "battle/bestiary.h"

namespace lambert {

void LoadMonster(Game& g, MonsterId) {
    g.battle.GeoElement = static_cast<int16_t>(RandomMod(g, 5));
    g.enemy.Hp = 10;
}

}  // namespace lambert
