#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace lambert {
namespace {

class EnemyAction : public testing::BattleFixture {};

struct HitCase {
    int attack, defense, armor, shield;
    int attackDraw, defenseDraw;
    int damage;
};

TEST_F(EnemyAction, DamageRollDrawsAttackThenDefense) {
    const HitCase cases[] = {
        {20, 8, 5, 3, 13, 7, 12},  // 13 % 10 = 3, armor and shield halved together (4), 7 % 4 = 3
        {10, 5, 5, 2, 4, 0, 9},    // a new hero against 見習盗賊: 4 to 9
        {10, 5, 5, 2, 0, 1, 4},
        {10, 100, 5, 2, 4, 0, 0},  // below 0: a damage of 0
        {10, 1, 0, 0, 3, 9, 13},   // defense / 2 is 0: the draw is still taken and adds 0
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.damage);
        SetFoe(100, c.attack, 10, 7);
        g.state.Hp = 50;
        g.state.Defense = static_cast<int16_t>(c.defense);
        g.state.ArmorDefense = static_cast<int16_t>(c.armor);
        g.state.ShieldDefense = static_cast<int16_t>(c.shield);
        rng.Push(c.attackDraw);
        rng.Push(c.defenseDraw);
        console.AddInput("\n");
        int before = rng.Taken();
        EnemyAttack(g);
        EXPECT_EQ(rng.Taken() - before, 2);
        EXPECT_EQ(g.battle.EnemyDamage, c.damage);
        EXPECT_EQ(g.state.Hp, 50 - c.damage);
        EXPECT_EQ(Out(), "見習盗賊の攻撃、ランベルトに " + std::to_string(c.damage) + " のダメージを与えた。 [▼]\n\n");
    }
}

// For each ground of kGrounds: '+' both values × 6 / 5, '-' both × 5 / 6, '=' the bases.
constexpr int kGrounds[] = {0, 1, 2, 3, 4, 100, 200};
struct FactorRow {
    int element;
    const char* factors;
};

TEST_F(EnemyAction, ElementFactorsFollowTheGround) {
    const FactorRow rows[] = {
        {0, "======="},  // none
        {1, "+==-==="},  // fire: own ground fire, beaten by water
        {2, "-+====="},  // wind: beaten by fire
        {3, "=-+===="},  // earth: beaten by wind
        {4, "==-+==="},  // water: beaten by earth
        {7, "======="},  // a value outside the elements
        {-1, "======="},
    };
    for (const FactorRow& row : rows) {
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(::testing::Message() << "element " << row.element << " ground " << kGrounds[i]);
            SetFoe(100, 60, 30, 7);
            g.enemy.Element = static_cast<int16_t>(row.element);
            g.battle.GeoElement = static_cast<int16_t>(kGrounds[i]);
            console.AddInput("\n\n");
            EnemyAttack(g);
            EnemyAttack(g);  // the factor starts from the bases every time
            Out();
            int attack = row.factors[i] == '+' ? 72 : row.factors[i] == '-' ? 50 : 60;
            int defense = row.factors[i] == '+' ? 36 : row.factors[i] == '-' ? 25 : 30;
            EXPECT_EQ(g.enemy.Attack, attack);
            EXPECT_EQ(g.enemy.Defense, defense);
        }
    }
}

TEST_F(EnemyAction, GoblinsFactorsApplyFromItsFirstActionOn) {
    g.state.WeaponAttack = 40;
    g.state.Power = 10;
    g.state.Defense = 40;
    g.state.ElementalChangeEnabled = 1;
    g.state.Wp = 10;
    rng.Push(2);  // earth ground
    MonsterGoblin(g);
    g.enemy.Hp = 1000;

    Type("1", "");
    PlayerTurn(g);
    EXPECT_EQ(g.battle.HeroDamage, 40 + 5 - 12);  // the loaded defense before its first action

    console.AddInput("\n");
    EnemyAttack(g);
    EXPECT_EQ(g.enemy.Attack, 24);
    EXPECT_EQ(g.enemy.Defense, 14);
    EXPECT_NE(Out().find("ゴブリンの攻撃、ランベルトに 1 のダメージを与えた。"), std::string::npos);  // 24 - 3 - 20

    // Wind ground now: this turn's roll still meets the defense of the last action.
    Type("2", "3", "2", "");
    PlayerTurn(g);
    EXPECT_EQ(g.battle.HeroDamage, 40 + 5 - 14);
    EXPECT_EQ(g.enemy.Defense, 14);

    console.AddInput("\n");
    EnemyAttack(g);
    EXPECT_EQ(g.enemy.Attack, 16);
    EXPECT_EQ(g.enemy.Defense, 10);
    Type("1", "");
    PlayerTurn(g);
    EXPECT_EQ(g.battle.HeroDamage, 40 + 5 - 10);
}

}  // namespace
}  // namespace lambert
