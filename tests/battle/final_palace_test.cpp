/*
 * Tests the Fulbright fight and the final boss. RunBattleFulbright spares Fulbright after four
 * passed turns but still plays the fifth, and the final boss's ground, attack and defense follow
 * the equipped weapon. SetUp makes the hero take 0 damage and leaves headroom in ExpToNext and
 * Gold so rewards can be measured. MeetFulbright then loads him and tunes the hero so each strike
 * deals a chosen amount. Input for every pause is queued on console before the run, and
 * InputLeft() of 0 checks that each queued line was read.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "core/catalogue.h"

namespace lambert {
namespace {

class FinalPalace : public testing::BattleFixture {
protected:
    void SetUp() override {
        g.state.Defense = 600;  // his blows deal 0
        g.state.ExpToNext = 30000;
        g.state.Gold = 100;
        // Resetting the turn count lets each test count Fulbright's turns from zero.
        g.battle.FulbrightTurns = 0;
    }
    // Equal speeds: each pass the hero acts, then the enemy while he stands.
    void MeetFulbright(int heroDamage) {
        MonsterFulbright(g);
        // Matching both hero speeds to his fixes the action order stated above.
        g.state.Speed = g.state.SpeedOutsideBattle = g.enemy.Speed;
        g.state.Power = 4;
        // With Power 4 the roll is WeaponAttack + 2 - 200, so this value makes each strike deal
        // exactly heroDamage; for example, heroDamage 1000 gives WeaponAttack 1198.
        g.state.WeaponAttack = static_cast<int16_t>(heroDamage - 2 + 200);
    }
};

constexpr const char* kWait = "4\n\n";    // pass the turn, then his blow's pause
constexpr const char* kStrike = "1\n\n";  // attack and its pause

TEST_F(FinalPalace, FourWaitsSpareHimAndTheFifthTurnIsStillPlayed) {
    MeetFulbright(1000);
    // Doubled by lightning speed earlier in this fight: the spared end keeps it.
    g.state.SpeedOutsideBattle = 100;
    g.state.Speed = 200;
    g.battle.LightningSpeedUsed = 1;
    g.enemy.Speed = 200;
    console.AddInput("\n");
    // The leading newline is the banner's pause; the five waits cover the four sparing turns and
    // the fifth turn, which is still played.
    for (int i = 0; i < 5; ++i) console.AddInput(kWait);
    RunBattleFulbright(g);
    std::string out = Out();
    EXPECT_EQ(g.state.FulbrightSpared, 1);
    EXPECT_EQ(g.battle.FulbrightTurns, 5);
    EXPECT_EQ(Count(out, "4] 様子をうかがう\n"), 5);
    EXPECT_EQ(Count(out, "フルブライトの攻撃、ランベルトに 0 のダメージを与えた。"), 5);
    EXPECT_EQ(out.find("倒した"), std::string::npos);
    // Hp still at 3000, unchanged gold and exp, and InBattle left at 1 together show that the
    // fight ended without a victory.
    EXPECT_EQ(g.enemy.Hp, 3000);
    EXPECT_EQ(g.state.Gold, 100);
    EXPECT_EQ(g.state.ExpToNext, 30000);
    EXPECT_EQ(g.battle.InBattle, 1);
    // The doubled Speed of 200 and the LightningSpeedUsed mark both survive the spared end.
    EXPECT_EQ(g.battle.LightningSpeedUsed, 1);
    EXPECT_EQ(g.state.Speed, 200);
    EXPECT_EQ(g.flags.GameOver, 0);
    EXPECT_EQ(console.InputLeft(), 0u);
}

TEST_F(FinalPalace, AFifthTurnThatBeatsHimIsAVictoryAndHeStaysSpared) {
    // A strike of 4000 exceeds his 3000 Hp, so the single strike on the fifth turn beats him.
    MeetFulbright(4000);
    console.AddInput("\n");
    for (int i = 0; i < 4; ++i) console.AddInput(kWait);
    console.AddInput(kStrike);
    console.AddInput("\n");  // the victory's pause
    RunBattleFulbright(g);
    std::string out = Out();
    EXPECT_NE(out.find("-----【フルブライトを倒した】-----\n\n4000ポイントの経験値と、4500Goldを手に入れた。"),
              std::string::npos);
    EXPECT_EQ(g.state.FulbrightSpared, 1);
    // Gold rises from 100 by the 4500 reward to 4600.
    EXPECT_EQ(g.state.Gold, 4600);
    EXPECT_EQ(g.battle.InBattle, 0);
    EXPECT_EQ(console.InputLeft(), 0u);
}

TEST_F(FinalPalace, DamageInTheFirstFourTurnsMeansNoSparing) {
    MeetFulbright(1000);
    console.AddInput("\n");
    // Turn 1 strikes for 1000, turns 2 to 4 wait, and turns 5 and 6 strike, so his 3000 Hp runs
    // out on the sixth turn.
    console.AddInput(kStrike);
    console.AddInput("\n");
    for (int i = 0; i < 3; ++i) console.AddInput(kWait);
    console.AddInput(kStrike);
    console.AddInput("\n");
    console.AddInput(kStrike);
    console.AddInput("\n");
    RunBattleFulbright(g);
    EXPECT_EQ(g.state.FulbrightSpared, 0);
    EXPECT_EQ(g.battle.FulbrightTurns, 6);
    EXPECT_NE(Out().find("【フルブライトを倒した】"), std::string::npos);
    EXPECT_EQ(console.InputLeft(), 0u);
}

TEST_F(FinalPalace, AFightStartedSparedEndsBeforeAnyTurn) {
    MeetFulbright(1000);
    // A fight that begins already spared prints only the banner, reads its one pause and plays no
    // turn.
    g.state.FulbrightSpared = 1;
    console.AddInput("\n");
    RunBattleFulbright(g);
    EXPECT_EQ(Out(), "---【フルブライトが襲ってきた】--- [▼]\n\n");
    EXPECT_EQ(g.battle.FulbrightTurns, 0);
}

struct BossGround {
    int weapon;
    int ground;
    const char* name;
    int attack, defense;
};

TEST_F(FinalPalace, FinalBossGroundSetsHisAttackAndDefense) {
    const BossGround cases[] = {
        {static_cast<int>(WeaponId::HolySword), 100, "聖", 212, 170},
        {static_cast<int>(WeaponId::Excalibur), 200, "闇", 306, 206},
    };
    // For each weapon the boss is loaded, one hero turn is played, and then one boss action
    // applies the ground's factors to his attack and defense.
    for (const BossGround& c : cases) {
        SCOPED_TRACE(c.name);
        g.state.Weapon = static_cast<int16_t>(c.weapon);
        MonsterDemonKingNubora(g);
        EXPECT_EQ(g.battle.GeoElement, c.ground);
        g.state.WeaponAttack = 400;
        g.state.Power = 4;
        // The '4' and its pause are refused before '1' and its pause make the attack.
        Type("4", "", "1", "");
        PlayerTurnFinalBoss(g);
        std::string out = Out();
        EXPECT_NE(out.find(std::string("ジオエレメント ⇒【") + c.name + "】\n"), std::string::npos);
        EXPECT_EQ(out.find("4] 様子をうかがう"), std::string::npos);
        EXPECT_NE(out.find("＊：「正規の数字を代入してください」 [▼]"), std::string::npos);  // 4 is no option here
        EXPECT_EQ(g.battle.HeroDamage, 400 + 2 - 188);  // his loaded defense before his first action
        console.AddInput("\n");
        EnemyAttackFinalBoss(g);
        Out();
        EXPECT_EQ(g.enemy.Attack, c.attack);
        EXPECT_EQ(g.enemy.Defense, c.defense);
    }
    // Any other ground leaves his values as they are.
    g.battle.GeoElement = 2;
    // These arbitrary values make any change by EnemyAttackFinalBoss visible.
    g.enemy.Attack = 11;
    g.enemy.Defense = 12;
    console.AddInput("\n");
    EnemyAttackFinalBoss(g);
    EXPECT_EQ(g.enemy.Attack, 11);
    EXPECT_EQ(g.enemy.Defense, 12);
}

TEST_F(FinalPalace, FinalBossGroundCannotBeChanged) {
    MonsterDemonKingNubora(g);
    g.state.ElementalChangeEnabled = 1;
    g.state.Wp = 12;
    // Opens the techniques, picks 3 and then element 1; the boss's ground refuses the change.
    Type("2", "3", "1", "");
    PlayerTurnFinalBoss(g);
    EXPECT_NE(Out().find("5] 無\n--------------------------\n\nInput Number>>\n"
                         "エレメントを変えることができない。 [▼]\n\n"),
              std::string::npos);
    EXPECT_EQ(g.battle.GeoElement, 200);
    // WP still falls from 12 to 2, so the cost of 10 is paid even though the change is refused.
    EXPECT_EQ(g.state.Wp, 2);
    EXPECT_EQ(g.flags.LeaveSubMenu, 1);
}

}  // namespace
}  // namespace lambert
