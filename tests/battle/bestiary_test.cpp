/*
 * Checks that loading a monster copies one bestiary row into g.enemy and takes one draw from the
 * fixture's rng for the fight's ground (the final boss takes none). It also checks that
 * FindMonster answers only ids 1 to kMonsterCount. The tests call LoadMonster, the named Monster*
 * loaders and FindMonster on the fixture's g. They then read back g.enemy, g.battle.GeoElement and
 * rng.Taken() to see which fields were written and how many draws were spent.
 */
#include "battle/bestiary.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "core/catalogue.h"

namespace lambert {
namespace {

class Bestiary : public testing::BattleFixture {};

TEST_F(Bestiary, LoadingGoblinFillsTheEnemyAfterOneGroundDraw) {
    // A single queued draw of 9 gives ground 9 % 5 = 4, and Taken() of 1 shows that no other draw
    // is consumed by the load.
    rng.Push(9);
    LoadMonster(g, MonsterId::Goblin);
    EXPECT_EQ(rng.Taken(), 1);
    EXPECT_EQ(g.battle.GeoElement, 4);  // 9 % 5
    const Enemy& e = g.enemy;
    EXPECT_STREQ(e.Name, "ゴブリン");
    EXPECT_STREQ(e.ElementName, "土");
    EXPECT_EQ(e.Element, static_cast<int16_t>(ElementId::Earth));
    EXPECT_EQ(e.Hp, 30);
    EXPECT_EQ(e.MaxHp, 30);
    EXPECT_EQ(e.Attack, 20);
    EXPECT_EQ(e.BaseAttack, 20);
    EXPECT_EQ(e.Defense, 12);
    EXPECT_EQ(e.BaseDefense, 12);
    EXPECT_EQ(e.Speed, 11);
    EXPECT_EQ(e.Exp, 12);
    EXPECT_EQ(e.Gold, 30);
    EXPECT_EQ(e.Level, 2);
}

TEST_F(Bestiary, ALoadingReplacesTheLastFightsEnemyAndGround) {
    rng.Push(1);
    LoadMonster(g, MonsterId::Goblin);
    g.enemy.Hp = 3;
    g.enemy.Attack = 99;
    Enemy before = g.enemy;
    rng.Push(3);
    // The second load with a draw of 3 must overwrite both the edited Hp and Attack and the ground
    // left by the first load.
    MonsterGoblin(g);
    EXPECT_EQ(g.battle.GeoElement, 3);
    EXPECT_EQ(g.enemy.Hp, 30);
    EXPECT_EQ(g.enemy.Attack, 20);
    EXPECT_STREQ(g.enemy.Name, before.Name);
}

TEST_F(Bestiary, TheImperialSoldierIsShownWithoutElementButFightsAsFire) {
    // The shown ElementName and the Element used in fights are separate fields, and this row sets
    // them to different values.
    LoadMonster(g, MonsterId::ImperialSoldier);
    EXPECT_STREQ(g.enemy.ElementName, "無");
    EXPECT_EQ(g.enemy.Element, static_cast<int16_t>(ElementId::Fire));
}

TEST_F(Bestiary, FinalBossGroundIsHolyWithTheHolySwordElseDarkWithoutADraw) {
    g.state.Weapon = static_cast<int16_t>(WeaponId::HolySword);
    LoadMonster(g, MonsterId::DemonKingNubora);
    // With the holy sword equipped, loading sets the ground to 100 without touching rng.
    EXPECT_EQ(g.battle.GeoElement, 100);
    g.state.Weapon = static_cast<int16_t>(WeaponId::DragonKingSword);
    // After switching to another sword, reloading gives 200, and Taken() of 0 below covers both
    // loads.
    MonsterDemonKingNubora(g);
    EXPECT_EQ(g.battle.GeoElement, 200);
    EXPECT_EQ(rng.Taken(), 0);
    EXPECT_STREQ(g.enemy.Name, "魔王ヌボラ");
    EXPECT_STREQ(g.enemy.ElementName, "闇");
    EXPECT_EQ(g.enemy.Element, 0);
    EXPECT_EQ(g.enemy.Defense, 188);
}

TEST_F(Bestiary, EveryRowCanBeFought) {
    const char* kNames[] = {"無", "火", "風", "土", "水"};
    // Walks every id from 1 to kMonsterCount; each row's Id must equal its index and its element
    // must lie in 0..4 so it can index kNames.
    for (int id = 1; id <= kMonsterCount; ++id) {
        SCOPED_TRACE(id);
        const MonsterDef* m = FindMonster(id);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(static_cast<int>(m->Id), id);
        // The halved ranges of the damage rolls are never empty and the gauges run down.
        EXPECT_GE(m->Hp, 10);
        EXPECT_GE(m->Attack, 10);
        EXPECT_GE(m->Defense, 5);
        EXPECT_GE(m->Speed, 7);
        int element = static_cast<int>(m->Element);
        ASSERT_GE(element, 0);
        ASSERT_LE(element, 4);
        if (id == 5 || id == 62) continue;  // the two rows whose shown element differs
        EXPECT_STREQ(m->ElementName, kNames[element]);
    }
    // The ids 0, 63 and -1 lie just outside or below the valid range and must return nullptr.
    EXPECT_EQ(FindMonster(0), nullptr);
    EXPECT_EQ(FindMonster(63), nullptr);
    EXPECT_EQ(FindMonster(-1), nullptr);
}

TEST_F(Bestiary, NamedLoadersLoadTheirRows) {
    struct {
        void (*load)(Game&);
        const char* name;
    } cases[] = {
        {MonsterGoblin, "ゴブリン"},       {MonsterHugeLizard, "ヒュ―ジリザード"},
        {MonsterZenon, "ゼノン"},          {MonsterKaiserDragon, "カイザードラゴン"},
        {MonsterLegard, "レガード"},       {MonsterRanfordSoul, "ランフォードの魂"},
        {MonsterFulbright, "フルブライト"}, {MonsterDemonKingNubora, "魔王ヌボラ"},
    };
    // Every loader writes the same g in turn, so each name check also shows that the previous row
    // was replaced.
    for (auto c : cases) {
        c.load(g);
        EXPECT_STREQ(g.enemy.Name, c.name);
    }
}

TEST_F(Bestiary, AnIdOutsideTheTableDrawsAndLoadsNothing) {
    MonsterGoblin(g);
    int before = rng.Taken();
    // An id past the table still spends its one ground draw but leaves the Goblin loaded just
    // before untouched.
    LoadMonster(g, static_cast<MonsterId>(63));
    EXPECT_EQ(rng.Taken() - before, 1);
    EXPECT_STREQ(g.enemy.Name, "ゴブリン");
}

}  // namespace
}  // namespace lambert
