/*
 * Small helpers over one Game: a bounded random draw, a clamp on gold, and a full restore of HP
 * and WP.
 */
#include "core/game.h"

namespace lambert {

int RandomMod(Game& g, int n) {
    int draw = g.rng.Next();
    if (n <= 0) return 0;
    return draw % n;
}

void ClampGold(Game& g) {
    if (g.state.Gold > 30000 || g.state.Gold < 0) g.state.Gold = 30000;
}

void RestoreHpWp(Game& g) {
    g.state.Hp = g.state.MaxHp;
    g.state.Wp = g.state.MaxWp;
}

}  // namespace lambert
