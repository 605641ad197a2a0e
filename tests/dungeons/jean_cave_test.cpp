/*
 * Covers the Jean cave scene: its record's shape, the guardian of the fireflies' nest and the
 * fluorite it guards, the stairs between the two levels, and the exit onto the road to Daos. Run
 * swallows InputClosed, so a test ends when its queued input runs out and the output up to that
 * prompt can be checked. WalkToTheNest queues the seven moves and the six quiet rolls needed
 * before any nest input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"
#include "dungeons/record_check.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

// From the entrance to the fireflies' nest: six rolling rooms on the way.
const std::vector<std::string> kToTheNest = {"2", "1", "1", "2", "1", "2", "1"};

// No trailing newline, because the run stops at this prompt when the input runs out.
const std::string kNestMenu =
    "---<<ジーンの洞窟【深奥：蛍の巣】>>---\n"
    "1] 南に進む\n"
    "2] アイテムを使う\n"
    "0] ステータスを見る\n"
    "--------------------------------------\n"
    "\nInput Number>>";

class JeanCave : public GameFixture {
protected:
    // The scene loops on its menus; catching the closed-input signal is what lets a test finish
    // without choosing an exit.
    void Run() {
        try {
            DungeonJeanCave(g);
        } catch (const InputClosed&) {
        }
    }
    void WalkToTheNest() {
        for (const std::string& line : kToTheNest) Type(line);
        // Six rolls for the six rolling rooms passed; the nest itself draws none.
        for (int i = 0; i < 6; ++i) rng.Push(2);  // no monster on the way
    }
};

TEST_F(JeanCave, TheRecordKeepsTheShapeOfADungeon) {
    EXPECT_EQ(testing::RecordProblems(JeanCaveRecord()), std::vector<std::string>{});
    EXPECT_EQ(JeanCaveRecord().Rooms.size(), 18u);
    EXPECT_EQ(FindSceneFunction(g, 14), &DungeonJeanCave);
}

TEST_F(JeanCave, TheGuardianOfTheNestAndTheFluorite) {
    struct Case {
        const char* what;
        int16_t wordBefore;
        bool strong;  // the hero wins in one blow; otherwise he falls at the first blow
        int16_t wordAfter;
        bool menu;
    } cases[] = {
        {"first time, won", 30, true, 210, true},
        {"already taken", 210, true, 210, true},
        {"first time, lost", 30, false, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's game is shared by all three cases, so state and flags are reset each time.
        g.state = GameState{};
        g.flags = LoopFlags{};
        // The value decides the fight through the check below: 30 % 7 = 2, so the guardian
        // appears; 210 % 7 = 0, so it does not. A won fight turns 30 into 210, which is why the
        // "already taken" case starts from 210.
        g.state.DaosEvents = c.wordBefore;
        if (c.strong) {
            g.state.WeaponAttack = 10000;
            g.state.Speed = g.state.SpeedOutsideBattle = 1000;
            g.state.ExpToNext = 30000;
        } else {
            // One HP, speed 1 and no defenses let the guardian strike first and end the game with
            // its first blow.
            g.state.Hp = 1;
            g.state.Speed = g.state.SpeedOutsideBattle = 1;
            g.state.Defense = g.state.ArmorDefense = g.state.ShieldDefense = 0;
        }
        WalkToTheNest();
        // Mirrors the scene's rule: the guardian waits only while DaosEvents is not a multiple of
        // 7.
        bool fights = c.wordBefore % 7 != 0;
        if (fights) {
            console.AddInput(std::string(3, '\n'));  // three lines before the fight
            if (c.strong) {
                Type("", "1", "", "");                   // banner, attack, its message, victory
                console.AddInput(std::string(2, '\n'));  // the find, the hero's line
            } else {
                Type("", "", "");  // banner, the guardian's blow, game over
            }
        }
        Run();
        std::string out = Out();
        if (fights) {
            EXPECT_NE(out.find("【深奥：蛍が通る道】>>---\n"
                               "1] 北に進む\n2] 南に進む\n3] アイテムを使う\n0] ステータスを見る\n"
                               "------------------------------------------\n"
                               "\nInput Number>>\n\n"
                               "？？？：\n 「GRURURURURU・・・」 [▼]\n\n"),
                      std::string::npos)
                << out;
            EXPECT_NE(out.find("---【カイザードラゴンが襲ってきた】--- [▼]"), std::string::npos);
        } else {
            EXPECT_EQ(out.find("？？？"), std::string::npos);
        }
        // The fluorite and the hero's line follow the gold only after a won fight.
        EXPECT_EQ(out.find("Goldを手に入れた。 [▼]\n\n 【螢石を手に入れた】 [▼]\n\nランベルト：\n 「") != std::string::npos,
                  fights && c.strong)
            << out;
        // A lost fight ends the scene before the nest menu, so only the surviving cases end on it.
        EXPECT_EQ(out.ends_with(kNestMenu), c.menu) << out;
        EXPECT_EQ(g.state.DaosEvents, c.wordAfter);
        // The weak hero loses even in the first case; no other case sets GameOver.
        EXPECT_EQ(g.flags.GameOver, c.strong ? 0 : 1);
    }
}

TEST_F(JeanCave, TheStairsJoinTheTwoLevels) {
    // Down from 光が届かない道 and up again from 前人未到の道.
    Type("2", "1", "1", "2", "1", "1");
    // One quiet roll for each of the six rooms entered.
    for (int i = 0; i < 6; ++i) rng.Push(2);
    Run();
    std::string out = Out();
    EXPECT_NE(out.find("1] 深奥に進む\n2] 東に進む\n3] アイテムを使う\n0] ステータスを見る\n"
                       "----------------------------------------------\n"
                       "\nInput Number>>\n\n"
                       "---<<ジーンの洞窟【深奥：前人未到の道】>>---\n"
                       "1] 浅奥に進む\n2] 北に進む\n3] 東に進む\n4] アイテムを使う\n0] ステータスを見る\n"
                       "--------------------------------------------\n"
                       "\nInput Number>>\n\n"
                       "---<<ジーンの洞窟【浅奥：光が届かない道】>>---\n"),
              std::string::npos)
        << out;
    // After going down and back up, the hero stands at (0, 2) on floor 1, the upper level.
    EXPECT_EQ(g.travel.PosX, 0);
    EXPECT_EQ(g.travel.PosY, 2);
    EXPECT_EQ(g.travel.Floor, 1);
}

TEST_F(JeanCave, TheExitLeadsOntoTheRoadToDaos) {
    // Starting in scene 14 with no move queued, the run begins at the entrance, and "1" leaves.
    g.state.Scene = 14;
    Type("1");
    DungeonJeanCave(g);
    EXPECT_TRUE(Out().ends_with("---<<ジーンの洞窟【浅奥：入口】>>---\n"
                                "1] ダオスの町に向かう\n2] 東に進む\n3] アイテムを使う\n0] ステータスを見る\n"
                                "------------------------------------\n"
                                "\nInput Number>>\n\n"));
    EXPECT_EQ(g.state.Scene, 0);
    // Route 11 is the road the exit sets, entered from side 1.
    EXPECT_EQ(g.travel.Route, 11);
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    // Leaving draws no roll.
    EXPECT_EQ(rng.Taken(), 0);
}

}  // namespace
}  // namespace lambert
