#pragma once
// A game ready for a dungeon: runs it until the typed input runs out, and types the fights.
#include <string>

#include "dungeons/dungeon.h"
#include "support/game_fixture.h"

namespace lambert::testing {

class DungeonFixture : public GameFixture {
protected:
    // Runs the dungeon until it is left or the typed input runs out.
    void Run(const DungeonDef& def) {
        try {
            RunDungeon(g, def);
        } catch (const InputClosed&) {
        }
    }
    void Run(void (*dungeon)(Game&)) {
        try {
            dungeon(g);
        } catch (const InputClosed&) {
        }
    }

    // A hero who strikes first and fells any dungeon monster with one blow, and gains no level.
    void MakeHeroStrong() {
        g.state.Power = g.state.BasePower = 2000;
        g.state.Speed = g.state.BaseSpeed = g.state.SpeedOutsideBattle = 300;
        g.state.ExpToNext = 30000;
    }

    // The input of a fight the hero wins with his first blow: the banner, the attack and its
    // pause, the victory. It draws three numbers: the ground and the damage roll's two.
    static constexpr int kOneBlowDraws = 3;
    void TypeOneBlowWin() { console.AddInput("\n1\n\n\n"); }
    // The input of a fight the enemy ends with its first blow: the banner, its attack, the game over.
    void TypeOneBlowLoss() { console.AddInput("\n\n\n"); }

    static bool Shown(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }
    static int Count(const std::string& out, const std::string& text) {
        int n = 0;
        for (auto p = out.find(text); p != std::string::npos; p = out.find(text, p + 1)) ++n;
        return n;
    }
};

}  // namespace lambert::testing
