/*
 * Tests RunWarBattle, the menu loop of a war between g.state.ArmyTroops and the Empire's troops,
 * attack and defense in g.war. Each pass draws the Empire's action. An attack then runs an
 * exchange: our damage uses a roll from the Empire's defense and its counter a roll from its
 * attack, each roll being half the stat plus a draw taken modulo that half. Specials on entry 4
 * come from joined companions, and the ones shown vanish once used. After each pass, the war ends
 * when either side is at or below zero.
 */
#include "story/war_battle.h"

#include <gtest/gtest.h>

#include "places/companions.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

// Start stores each value through Wrap16, and Join sets the joined flag through the member pointer
// that FindCompanion's entry gives.
class WarBattleTest : public testing::StoryFixture {
protected:
    // A war against the given troops with attack and defense 550 (the first war's values).
    void Start(int army, int empire, int attack = 550, int defense = 550) {
        g.state.ArmyTroops = Wrap16(army);
        g.war.ImperialTroops = Wrap16(empire);
        g.war.ImperialAttack = Wrap16(attack);
        g.war.ImperialDefense = Wrap16(defense);
    }
    void Join(CompanionId id) { g.state.*(FindCompanion(id)->JoinedFlag) = 1; }
    void Draws(std::initializer_list<int> draws) {
        for (int d : draws) rng.Push(d);
    }
};

constexpr const char* kWarMenu =
    "-------【戦争メニュー】-----\n1] 突撃\n2] 弓攻撃\n3] 魔法攻撃\n4] 特殊攻撃\n0] 戦況を見る\n"
    "----------------------------\n\nInput Number>>";

// Four draws are used: the status pass draws an action too, then the assault pass draws action 0
// and two rolls of 0. The assault deals 2000 - 550 - 275 = 1175, taking 400 to -775, and the
// Empire's counter still costs 825 before the victory.
TEST_F(WarBattleTest, StatusScreenAndVictoryAsShown) {
    Start(3000, 400);
    Draws({0, 0, 0, 0});
    Answer("", "1");  // an empty line shows the state of the war
    RunWarBattle(g);
    EXPECT_EQ(Out(), std::string(kWarMenu) +
                         "\n-------【戦況】-------\n解放軍： 3000 人\n帝国軍： 400 人\n---------------------- [▼]\n\n" +
                         kWarMenu + "\n解放軍の突撃、帝国軍に【1175】の被害 [▼]\n\n" +
                         "帝国軍の突撃、解放軍に【825】の被害 [▼]\n\n" + "【解放軍の勝利】 [▼]\n\n\n");
    EXPECT_EQ(g.state.ArmyTroops, 3000);  // restored
    EXPECT_EQ(g.war.ImperialTroops, -775);
    EXPECT_EQ(g.flags.LeaveMenu, 1);
    EXPECT_EQ(g.flags.GameOver, 0);
}

TEST_F(WarBattleTest, ActionIsDrawnAtEveryPass) {
    Join(CompanionId::Ted);
    Start(3000, 400);
    // Status, invalid, special menu left, confirmation declined: each pass draws the action only.
    // The fifth pass draws 1 (archery), then the two rolls of the exchange.
    Draws({2, 2, 2, 2, 1, 0, 0});
    Answer("0", "9", "4", "0", "4", "1", "2", "1");
    RunWarBattle(g);
    EXPECT_EQ(rng.Taken(), 7);
    std::string out = Out();
    EXPECT_EQ(CountOf(out, "＊：「正規の数字を代入してください」 [▼]"), 1);
    EXPECT_EQ(CountOf(out, "【戦争メニュー】"), 5);
    // Assault against archery deals and takes five thirds.
    EXPECT_NE(out.find("帝国軍の弓攻撃、解放軍に【1375】の被害 [▼]"), std::string::npos);
}

// The scouted action is drawn once and kept through the status, refused and special-menu passes
// instead of being redrawn. The final magic attack meets it neutrally and loses 825 at the lowest
// roll.
TEST_F(WarBattleTest, ScoutedActionIsKeptUntilTheNextExchange) {
    Join(CompanionId::Ryan);
    Start(3000, 400);
    Draws({2, 0, 0});  // the action once, then the exchange's two rolls
    Answer("4", "3", "1", "0", "12", "4", "0", "3");
    RunWarBattle(g);
    std::string out = Out();
    EXPECT_NE(out.find("帝国軍の次の攻撃は【魔法攻撃】です。 [▼]\n\n" + std::string(kWarMenu)), std::string::npos)
        << "scouting takes no turn";
    EXPECT_EQ(CountOf(out, "の被害"), 2) << "only the exchange deals damage";
    EXPECT_NE(out.find("帝国軍の魔法攻撃、解放軍に【825】の被害 [▼]"), std::string::npos);
    EXPECT_EQ(rng.Taken(), 3);
    EXPECT_EQ(CountOf(out, "3] 偵察"), 1) << "used once, then gone from the menu";
}

struct MatchupCase {
    int Player;  // war menu entry 1..3
    int Empire;  // the drawn kind 0..2
    int Damage;  // with a defense roll of 450 against 550
    int Loss;    // with an attack roll of 350 from 550
    const char* OurText;
    const char* EmpireText;
};

class WarMatchup : public WarBattleTest, public ::testing::WithParamInterface<MatchupCase> {};

// Damage is at least 1000 in every case, so the Empire's 1000 troops fall in the single exchange.
TEST_P(WarMatchup, DamageAndLoss) {
    const MatchupCase& c = GetParam();
    Start(5000, 1000);
    Draws({c.Empire, 175, 75});  // rolls 275 + 175 and 275 + 75
    Answer(std::to_string(c.Player));
    RunWarBattle(g);
    std::string out = Out();
    EXPECT_EQ(g.war.DamageDealt, c.Damage);
    EXPECT_EQ(g.war.DamageTaken, c.Loss);
    EXPECT_EQ(g.war.ImperialTroops, 1000 - c.Damage);
    std::string ours = std::string(c.OurText) + "【" + std::to_string(c.Damage) + "】の被害 [▼]\n\n";
    std::string theirs = std::string(c.EmpireText) + "【" + std::to_string(c.Loss) + "】の被害 [▼]\n\n";
    // The Empire's half follows although its troops are already gone; then the victory.
    EXPECT_NE(out.find(ours + theirs + "【解放軍の勝利】"), std::string::npos) << out;
    EXPECT_EQ(g.state.ArmyTroops, 5000);
}

constexpr const char* kOurs[] = {"解放軍の突撃、帝国軍に", "解放軍の弓攻撃、帝国軍に", "解放軍の魔法攻撃、帝国軍に"};
constexpr const char* kTheirs[] = {"帝国軍の突撃、解放軍に", "帝国軍の弓攻撃、解放軍に", "帝国軍の魔法攻撃、解放軍に"};
// Losses scale the neutral 900 (550 + 275 + 75) by five thirds to 1500 or by three fifths to 540.
// In every case, damage and loss rise or fall together.
constexpr int kNeutral = 1000, kMore = 2200, kLess = 1720;  // damage: 2000-550-450, +750, +270
constexpr int kLossNeutral = 900, kLossMore = 1500, kLossLess = 540;

// Each menu entry meets each drawn kind. The exchange is neutral when the kind equals the entry
// minus one, stronger when it equals the entry modulo 3, and weaker otherwise.
INSTANTIATE_TEST_SUITE_P(AllNine, WarMatchup,
                         ::testing::Values(MatchupCase{1, 0, kNeutral, kLossNeutral, kOurs[0], kTheirs[0]},
                                           MatchupCase{1, 1, kMore, kLossMore, kOurs[0], kTheirs[1]},
                                           MatchupCase{1, 2, kLess, kLossLess, kOurs[0], kTheirs[2]},
                                           MatchupCase{2, 0, kLess, kLossLess, kOurs[1], kTheirs[0]},
                                           MatchupCase{2, 1, kNeutral, kLossNeutral, kOurs[1], kTheirs[1]},
                                           MatchupCase{2, 2, kMore, kLossMore, kOurs[1], kTheirs[2]},
                                           MatchupCase{3, 0, kMore, kLossMore, kOurs[2], kTheirs[0]},
                                           MatchupCase{3, 1, kLess, kLossLess, kOurs[2], kTheirs[1]},
                                           MatchupCase{3, 2, kNeutral, kLossNeutral, kOurs[2], kTheirs[2]}));

// Draw 275 gives the roll 275 again, which shows the draw is taken modulo the half.
TEST_F(WarBattleTest, RollsSpanTheirHalfRange) {
    // Defense 551 halves to 275: the rolls 275 and 549 (draw 274) are the ends.
    struct Case {
        int Draw;
        int Damage;
    } cases[] = {{0, 2000 - 551 - 275}, {274, 2000 - 551 - 549}, {275, 2000 - 551 - 275}};
    for (const Case& c : cases) {
        Start(5000, 1, 550, 551);
        Draws({0, c.Draw, 0});
        Answer("1");
        RunWarBattle(g);
        EXPECT_EQ(g.war.DamageDealt, c.Damage) << c.Draw;
    }
    Out();
}

struct EndCase {
    int Army, Empire;
    bool Won;
};

class WarEnd : public WarBattleTest, public ::testing::WithParamInterface<EndCase> {};

// A status pass changes nothing, then the end test runs: the war ends when either side is at or
// below zero and is won only when our troops exceed the Empire's. LeaveSubMenu starts at 0 to show
// that a loss leaves it alone.
TEST_P(WarEnd, TestAfterAPassThatChangesNothing) {
    const EndCase& c = GetParam();
    Start(c.Army, c.Empire);
    g.flags.LeaveSubMenu = 0;
    Answer("0");
    RunWarBattle(g);
    std::string out = Out();
    if (c.Won) {
        EXPECT_TRUE(out.ends_with("【解放軍の勝利】 [▼]\n\n\n")) << out;
        EXPECT_EQ(g.flags.GameOver, 0);
        EXPECT_EQ(g.flags.QuitRequested, 0);
    } else {
        EXPECT_TRUE(out.ends_with("【解放軍の敗北】 [▼]\n\n-----【Gameover】----- [▼]\n")) << out;
        EXPECT_EQ(g.flags.GameOver, 1);
        EXPECT_EQ(g.flags.LeaveScene, 1);
        EXPECT_EQ(g.flags.QuitRequested, 1);
        EXPECT_EQ(g.flags.LeaveSubMenu, 0) << "left as it was";
    }
    EXPECT_EQ(g.flags.LeaveMenu, 1);
}

// For example, -10 against -20 is a win, -10 against -10 a loss, and 0 against 0 ends the war as
// lost.
INSTANTIATE_TEST_SUITE_P(Table, WarEnd,
                         ::testing::Values(EndCase{100, -5, true}, EndCase{0, 0, false}, EndCase{-10, -10, false},
                                           EndCase{-10, -20, true}, EndCase{-30, -20, false}, EndCase{0, 5, false},
                                           EndCase{1, 0, true}));

// With 1 against 1 neither side has fallen, so the loop keeps asking until input runs out.
TEST_F(WarBattleTest, GoesOnWhileBothArmiesStand) {
    Start(1, 1);
    Answer("0", "0");
    EXPECT_THROW(RunWarBattle(g), InputClosed);
    std::string out = Out();
    EXPECT_EQ(CountOf(out, "【戦況】"), 2);
    EXPECT_EQ(out.find("【解放軍の"), std::string::npos);
}

// The counter's 825 takes 500 to -325 while 20000 - 1175 imperial troops remain.
TEST_F(WarBattleTest, LostExchangeEndsTheGame) {
    Start(500, 20000);
    Draws({0, 0, 0});
    Answer("1");
    RunWarBattle(g);
    EXPECT_TRUE(Out().ends_with("帝国軍の突撃、解放軍に【825】の被害 [▼]\n\n【解放軍の敗北】 [▼]\n\n"
                                "-----【Gameover】----- [▼]\n"));
    EXPECT_EQ(g.state.ArmyTroops, 500 - 825) << "a lost war does not restore the troops";
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_FALSE(SaveExists());
}

// The first 4 opens the special menu, where 4, 1, 2 and 5 are refused. The first 0 leaves that
// menu and the second asks for the status.
TEST_F(WarBattleTest, HiddenOrUsedSpecialIsRefused) {
    Join(CompanionId::Daos);  // the laser needs フォッグ too
    Answer("4", "4", "1", "2", "5", "0", "0");
    Start(3000, 3000);
    EXPECT_THROW(RunWarBattle(g), InputClosed);
    std::string out = Out();
    EXPECT_EQ(out.find("テイルズレーザー"), std::string::npos);
    EXPECT_EQ(CountOf(out, "＊：「正規の数字を代入してください」 [▼]"), 4) << "4, 1, 2 and 5 are all hidden";

    // With both: usable once, then refused like any other number.
    Join(CompanionId::Fogg);
    // The laser deals 4501 / 4 = 1125 in integer division. Afterwards its entry is gone, so the
    // next 4 in the special menu is refused once.
    Start(3000, 4501);
    Draws({0, 0, 0});
    Answer("4", "4", "1", "4", "4", "0");
    EXPECT_THROW(RunWarBattle(g), InputClosed);
    out = Out();
    EXPECT_NE(out.find("-------【特殊攻撃】-------\n4] テイルズレーザー\n0] やっぱり止める\n"
                       "--------------------------\n"),
              std::string::npos);
    EXPECT_NE(out.find("説明：\n 「敵総数の4分の1を倒します。」\n\n---【使用しますか？】---\n1] する\n2] しない\n"
                       "------------------------\n"),
              std::string::npos);
    EXPECT_NE(out.find("解放軍はテイルズレーザーを放った、帝国軍に【1125】の被害 [▼]\n\n"
                       "帝国軍の突撃、解放軍に【825】の被害 [▼]\n\n"),
              std::string::npos);
    EXPECT_EQ(g.war.ImperialTroops, 4501 - 1125);
    EXPECT_EQ(CountOf(out, "4] テイルズレーザー"), 1);
    EXPECT_EQ(CountOf(out, "＊：「正規の数字を代入してください」 [▼]"), 1);
}

// Answers 7 and the empty line at Ted's confirmation bring it back, three times in all, without
// the refusal text, and 2 declines.
TEST_F(WarBattleTest, ConfirmationRepeatsSilently) {
    Join(CompanionId::Ted);
    Start(3000, 3000);
    Answer("4", "1", "7", "", "2");
    EXPECT_THROW(RunWarBattle(g), InputClosed);
    std::string out = Out();
    EXPECT_EQ(CountOf(out, "---【使用しますか？】---"), 3);
    EXPECT_EQ(out.find("正規の数字"), std::string::npos);
    EXPECT_EQ(g.war.AllOutAttackReady, 1) << "declined: still there";
}

// The all-out attack stays neutral against the drawn archery: 2000 - 550 - 450 = 1000 dealt and
// 550 + 350 = 900 taken, leaving 2000 and 2100.
TEST_F(WarBattleTest, AllOutAttackIsNeutralAndCountered) {
    Join(CompanionId::Ted);
    Start(3000, 3000);
    Draws({1, 175, 75});  // archery would give five thirds to an assault
    Answer("4", "1", "1");
    EXPECT_THROW(RunWarBattle(g), InputClosed);
    std::string out = Out();
    EXPECT_NE(out.find("解放軍の一斉攻撃、帝国軍に【1000】の被害 [▼]\n\n帝国軍の弓攻撃、解放軍に【900】の被害 [▼]\n\n"),
              std::string::npos);
    EXPECT_EQ(g.war.ImperialTroops, 2000);
    EXPECT_EQ(g.state.ArmyTroops, 2100);
}

// Each case assaults, uses Crowley's revive and then asks for the status, whose army line shows
// the count after revive's counter of 825. Revive adds a quarter of the starting 4000, capped at
// 4000: 2169 + 1000 = 3169, while 3175 + 1000 would pass the start.
TEST_F(WarBattleTest, ReviveAddsAQuarterUpToTheStart) {
    struct Case {
        int Action;    // the Empire's kind against our assault
        int LossDraw;  // the exchange's attack roll
        int Before, After;
    } cases[] = {
        {1, 274, 4000 - 1831, 4000 - 1831 + 1000},  // ((550 + 549) * 5) / 3 lost, a quarter back
        {0, 0, 4000 - 825, 4000},                   // more than three quarters left: the start value
    };
    for (const Case& c : cases) {
        Join(CompanionId::Crowley);
        Start(4000, 20000);
        Draws({c.Action, 0, c.LossDraw, 0, 0});
        Answer("1", "4", "2", "1", "0");
        EXPECT_THROW(RunWarBattle(g), InputClosed);
        std::string out = Out();
        EXPECT_NE(out.find("死んだ兵士が甦った。 [▼]\n\n帝国軍の突撃、解放軍に【825】の被害 [▼]\n\n"), std::string::npos);
        EXPECT_NE(out.find("解放軍： " + std::to_string(c.After - 825) + " 人"), std::string::npos) << c.Before;
    }
}

// Rally's counter is taken at attack 550 and iron wall's at 500. With attack and defense both at
// 500 afterwards, the final assault deals 2000 - 500 - 250 = 1250, exactly the Empire's troops,
// and loses 500 + 250 = 750.
TEST_F(WarBattleTest, RallyAndIronWallAreSilentAndLastTheWar) {
    Join(CompanionId::Terry);
    Join(CompanionId::Andy);
    Start(5000, 1250);
    // Rally's counter-attack at attack 550, iron wall's at 500, then an exchange at 500/500.
    Draws({0, 0, 0, 0, 0, 0, 0});
    Answer("4", "5", "1", "4", "6", "1", "1");
    RunWarBattle(g);
    std::string out = Out();
    const std::string confirm = "------------------------\n\nInput Number>>\n";
    EXPECT_NE(out.find(confirm + "帝国軍の突撃、解放軍に【825】の被害 [▼]"), std::string::npos);
    EXPECT_NE(out.find(confirm + "帝国軍の突撃、解放軍に【750】の被害 [▼]"), std::string::npos);
    EXPECT_NE(out.find("解放軍の突撃、帝国軍に【1250】の被害 [▼]\n\n帝国軍の突撃、解放軍に【750】の被害 [▼]"),
              std::string::npos);
    EXPECT_EQ(g.war.ImperialDefense, 500);
    EXPECT_EQ(g.war.ImperialAttack, 500);
    EXPECT_NE(out.find("-------【特殊攻撃】-------\n6] 鉄壁\n0]"), std::string::npos) << "鼓舞 used";
    EXPECT_EQ(g.state.ArmyTroops, 5000);
}

// Scout is used up in the first war, and the second Start resets no special, so finding it again
// shows that RunWarBattle makes it ready at the start of each war.
TEST_F(WarBattleTest, EverySpecialIsReadyAgainInTheNextWar) {
    Join(CompanionId::Ryan);
    Start(3000, 400);
    Draws({0, 0, 0, 0});
    Answer("4", "3", "1", "1");
    RunWarBattle(g);
    EXPECT_EQ(g.war.ScoutReady, 0);
    Start(3000, 400);
    Answer("4", "3", "1", "1");
    RunWarBattle(g);
    EXPECT_EQ(CountOf(Out(), "帝国軍の次の攻撃は【突撃】です。"), 2);
}

}  // namespace
}  // namespace lambert
