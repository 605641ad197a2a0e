#pragma once
// A game ready for a fight: a plain enemy written directly, and helpers that type a fight's
// input and read back who acted in what order.
#include <string>

#include "battle/battle.h"
#include "battle/battle_steps.h"
#include "battle/bestiary.h"
#include "support/game_fixture.h"

namespace lambert::testing {

class BattleFixture : public GameFixture {
protected:
    // An enemy without element, written field by field as the prologue's fights do.
    void SetFoe(int hp, int attack, int defense, int speed, int exp = 7, int gold = 20) {
        Enemy& e = g.enemy;
        e.Name = "見習盗賊";
        e.ElementName = "無";
        e.Element = 0;
        e.Hp = e.MaxHp = static_cast<int16_t>(hp);
        e.Attack = e.BaseAttack = static_cast<int16_t>(attack);
        e.Defense = e.BaseDefense = static_cast<int16_t>(defense);
        e.Speed = static_cast<int16_t>(speed);
        e.Exp = static_cast<int16_t>(exp);
        e.Gold = static_cast<int16_t>(gold);
        e.Level = 1;
        g.battle.GeoElement = static_cast<int16_t>(GeoElementId::None);
    }

    // The input of a fight whose actions come in the given order ('H' the hero attacks, 'E' the
    // enemy attacks), after the banner and before the last pause (victory or game over).
    void TypeFight(const std::string& order) {
        console.AddInput("\n");  // banner
        for (char c : order) console.AddInput(c == 'H' ? "1\n\n" : "\n");
        console.AddInput("\n");  // the end's pause
    }

    // Who attacked, in order, read from the attack messages.
    static std::string ActorOrder(const std::string& out) {
        static const std::string kHero = "ランベルトの攻撃、";
        static const std::string kFoe = "の攻撃、ランベルトに";
        std::string order;
        std::size_t pos = 0;
        for (;;) {
            std::size_t h = out.find(kHero, pos);
            std::size_t e = out.find(kFoe, pos);
            if (h == std::string::npos && e == std::string::npos) break;
            if (h < e) {
                order += 'H';
                pos = h + kHero.size();
            } else {
                order += 'E';
                pos = e + kFoe.size();
            }
        }
        return order;
    }

    static int Count(const std::string& out, const std::string& what) {
        int n = 0;
        for (std::size_t p = out.find(what); p != std::string::npos; p = out.find(what, p + what.size())) ++n;
        return n;
    }
};

}  // namespace lambert::testing
