#include "battle/battle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "battle_fixture.h"
#include "core/catalogue.h"

namespace lambert {
namespace {

class BattleDriver : public testing::BattleFixture {
protected:
    // The hero deals 25 a blow (draws 0), the enemy deals 0.
    void SetUpExchange(int heroSpeed, int foeSpeed, int heroBlowsToWin) {
        g.state.WeaponAttack = 30;
        g.state.Power = 10;
        g.state.Defense = 40;
        g.state.Speed = static_cast<int16_t>(heroSpeed);
        g.state.SpeedOutsideBattle = g.state.Speed;
        g.state.ExpToNext = 30000;
        SetFoe(25 * heroBlowsToWin, 10, 10, foeSpeed);
    }
};

struct GaugeCase {
    int heroSpeed;
    int foeSpeed;
    int blows;
    const char* order;
};

TEST_F(BattleDriver, GaugesDecideWhoActs) {
    const GaugeCase cases[] = {
        {5, 7, 3, "EHEHEEH"},  // the enemy's gauge goes negative first (-1 against 85)
        {30, 32, 2, "EHEH"},   // the hero's gauge stops at exactly 0: ready, after the lower one
        {32, 30, 2, "HEH"},
        {7, 7, 2, "HEH"},      // a tie: the hero first, the enemy in the same pass while alive
        {700, 7, 3, "HHH"},    // a gauge still negative after its refill acts again at once
        {0, 0, 2, "HEH"},      // speeds below 1 tick as 1 instead of forever
        {-3, 7, 1, "EEEEEEEH"},
    };
    for (const GaugeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.heroSpeed << " against " << c.foeSpeed);
        g.flags = LoopFlags{};
        SetUpExchange(c.heroSpeed, c.foeSpeed, c.blows);
        TypeFight(c.order);
        RunBattle(g);
        EXPECT_EQ(ActorOrder(Out()), c.order);
        EXPECT_LE(g.enemy.Hp, 0);
        EXPECT_EQ(g.flags.GameOver, 0);
        EXPECT_EQ(console.InputLeft(), 0u);
    }
}

TEST_F(BattleDriver, EnemyFirstCanEndTheFightBeforeTheHeroActs) {
    SetUpExchange(30, 32, 1);
    g.state.Hp = 5;
    g.state.Defense = 0;
    g.state.ArmorDefense = 0;
    g.state.ShieldDefense = 0;  // the enemy deals 10
    TypeFight("E");
    RunBattle(g);
    EXPECT_EQ(ActorOrder(Out()), "E");
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.enemy.Hp, 25);
}

TEST_F(BattleDriver, VictoryScreenAndRewards) {
    SetUpExchange(7, 5, 1);
    g.state.ExpToNext = 100;
    g.state.Gold = 50;
    g.state.Hp = 33;
    g.state.Wp = 4;
    TypeFight("H");
    RunBattle(g);
    EXPECT_EQ(Out(),
              "---【見習盗賊が襲ってきた】--- [▼]\n\n"
              "-----<<戦闘メニュー>>-----\n1] 武器で攻撃する\n2] 特技を使う\n3] アイテムを使う\n"
              "0] ステータスを見る\n--------------------------\nジオエレメント ⇒【無】\n"
              "\nInput Number>>\n"
              "ランベルトの攻撃、見習盗賊に 25 のダメージを与えた。 [▼]\n\n"
              "\n-----【見習盗賊を倒した】-----\n\n"
              "7ポイントの経験値と、20Goldを手に入れた。 [▼]\n\n");
    EXPECT_EQ(g.state.ExpToNext, 93);
    EXPECT_EQ(g.state.Gold, 70);
    EXPECT_EQ(g.state.Hp, 33);  // a victory refills nothing
    EXPECT_EQ(g.state.Wp, 4);
    EXPECT_EQ(g.state.Lv, 1);
    EXPECT_EQ(g.battle.InBattle, 0);
    EXPECT_EQ(g.flags.LeaveSubMenu, 1);
}

TEST_F(BattleDriver, GoldIsClampedAfterTheReward) {
    struct {
        int gold, reward;
    } cases[] = {{29900, 200}, {30000, 5000}, {100, 200}};
    for (auto c : cases) {
        SetUpExchange(7, 5, 1);
        g.state.Gold = static_cast<int16_t>(c.gold);
        g.enemy.Gold = static_cast<int16_t>(c.reward);
        TypeFight("H");
        RunBattle(g);
        Out();
        EXPECT_EQ(g.state.Gold, c.gold == 100 ? 300 : 30000) << c.gold << " + " << c.reward;
    }
}

TEST_F(BattleDriver, VictoryUndoesADoubledSpeedAndTheQuestionnairesExtraSpeed) {
    SetUpExchange(7, 5, 1);
    g.state.Speed = 16;  // doubled, or raised by the questionnaire alone
    g.state.SpeedOutsideBattle = 5;
    g.battle.LightningSpeedUsed = 1;
    TypeFight("H");
    RunBattle(g);
    EXPECT_EQ(g.state.Speed, 5);
    EXPECT_EQ(g.battle.LightningSpeedUsed, 0);
}

TEST_F(BattleDriver, LeaveMenuStaysUnlessATechniqueListOrItemMenuWasOpened) {
    SetUpExchange(7, 5, 1);
    g.flags.LeaveMenu = 0;
    TypeFight("H");
    RunBattle(g);
    EXPECT_EQ(g.flags.LeaveMenu, 0);
    EXPECT_EQ(g.flags.LeaveSubMenu, 1);

    SetUpExchange(7, 5, 1);
    console.AddInput("\n2\n0\n1\n\n\n");  // open the technique list, close it, attack
    RunBattle(g);
    EXPECT_EQ(g.flags.LeaveMenu, 1);
    EXPECT_LE(g.enemy.Hp, 0);
}

TEST_F(BattleDriver, DefeatSetsEveryFlagGrantsNothingAndSavesNothing) {
    SetUpExchange(5, 7, 1);
    g.state.Hp = 3;
    g.state.Defense = 0;
    g.state.ArmorDefense = 0;
    g.state.ShieldDefense = 0;
    g.state.ExpToNext = 5;
    g.state.Gold = 10;
    g.flags.LeaveMenu = 0;
    TypeFight("E");
    RunBattle(g);
    std::string out = Out();
    EXPECT_NE(out.find("見習盗賊の攻撃、ランベルトに 10 のダメージを与えた。 [▼]\n\n"
                       "-----<<再起不能【Gameover】>>----- [▼]\n"),
              std::string::npos);
    EXPECT_EQ(out.find("倒した"), std::string::npos);
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.LeaveMenu, 1);
    EXPECT_EQ(g.flags.LeaveSubMenu, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_EQ(g.state.Hp, -7);
    EXPECT_EQ(g.state.ExpToNext, 5);
    EXPECT_EQ(g.state.Gold, 10);
    EXPECT_EQ(g.battle.InBattle, 1);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(BattleDriver, AFightStartedWithTheHeroDownIsLostAtOnce) {
    SetUpExchange(5, 7, 1);
    g.state.Hp = 0;
    console.AddInput("\n\n");
    RunBattle(g);
    EXPECT_EQ(Out(), "---【見習盗賊が襲ってきた】--- [▼]\n\n-----<<再起不能【Gameover】>>----- [▼]\n");
    EXPECT_EQ(g.flags.GameOver, 1);
}

struct ThresholdCase {
    int newLevel;
    int need;
};

TEST_F(BattleDriver, NextLevelThresholdIsCappedAt30000) {
    const ThresholdCase cases[] = {{2, 26}, {86, 29594}, {87, 30000}, {128, 30000}, {32767, 30000}, {-32768, 30000}};
    for (const ThresholdCase& c : cases) EXPECT_EQ(ExpToNextForLevel(c.newLevel), c.need) << c.newLevel;
}

TEST_F(BattleDriver, LevelUpDrawsFiveGainsInOrder) {
    SetUpExchange(7, 5, 1);
    g.state.ExpToNext = 15;
    g.enemy.Exp = 1000;  // far beyond: still one level, the surplus is lost
    g.state.Hp = 40;
    g.state.Wp = 3;
    // Power and speed crystals count in any slot, whatever the weapon's slot count.
    g.state.WeaponSlotCount = 0;
    g.state.CrystalSlots[5] = static_cast<int16_t>(CrystalId::PowerUp);
    g.state.CrystalSlots[0] = static_cast<int16_t>(CrystalId::SpeedUp);
    g.state.BasePower = 10;
    g.state.Speed = 14;  // doubled in this fight
    g.state.SpeedOutsideBattle = 7;
    g.battle.LightningSpeedUsed = 1;
    rng.Push(0);  // the hero's damage roll
    rng.Push(0);
    // Remainders 6, 0, 4, 14, 9: each draw's modulus and place shows in its gain.
    for (int draw : {13, 7, 9, 29, 19}) rng.Push(draw);
    TypeFight("H");
    console.AddInput("\n");  // the level-up's pause
    int drawsBefore = rng.Taken();
    RunBattle(g);
    std::string out = Out();
    EXPECT_EQ(rng.Taken() - drawsBefore, 2 + 5);  // the hero's damage roll, then the gains
    EXPECT_NE(out.find("1000ポイントの経験値と、20Goldを手に入れた。 [▼]\n"
                       "レベルが上がった\n"
                       "ちからが 7 ポイント上がった\n"
                       "防御力が 1 ポイント上がった\n"
                       "素早さが 5 ポイント上がった\n"
                       "最大HPが 19 ポイント上がった\n"
                       "最大WPが 14 ポイント上がった [▼]\n\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(g.state.Lv, 2);
    EXPECT_EQ(g.state.ExpToNext, 26);
    EXPECT_EQ(g.levelUp.Power, 7);
    EXPECT_EQ(g.levelUp.MaxWp, 14);
    EXPECT_EQ(g.state.BasePower, 17);
    EXPECT_EQ(g.state.BaseDefense, 6);
    EXPECT_EQ(g.state.BaseSpeed, 10);
    EXPECT_EQ(g.state.BaseMaxHp, 89);
    EXPECT_EQ(g.state.BaseMaxWp, 34);
    EXPECT_EQ(g.state.Hp, 40);  // neither refilled nor clamped
    EXPECT_EQ(g.state.Wp, 3);
    // The effective values follow the new bases and the crystals.
    EXPECT_EQ(g.state.Power, 20);
    EXPECT_EQ(g.state.Defense, 6);
    EXPECT_EQ(g.state.Speed, 12);
    EXPECT_EQ(g.state.SpeedOutsideBattle, 12);
    EXPECT_EQ(g.state.MaxHp, 89);
    EXPECT_EQ(g.state.MaxWp, 34);
    EXPECT_EQ(g.battle.LightningSpeedUsed, 0);
}

}  // namespace
}  // namespace lambert
