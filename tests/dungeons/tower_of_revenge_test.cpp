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

const std::string kFind =
    "ランベルト：\n 「ん？何だこれは・・・？」 [▼]\n\n\n"
    "【謎の鉱物】を手に入れた [▼]\n\n\n";

class TowerOfRevenge : public GameFixture {
protected:
    // Runs the tower until it is left or the typed input runs out.
    void Run() {
        try {
            DungeonTowerOfRevenge(g);
        } catch (const InputClosed&) {
        }
    }
};

TEST_F(TowerOfRevenge, TheRecordKeepsTheShapeOfADungeon) {
    EXPECT_EQ(testing::RecordProblems(TowerOfRevengeRecord()), std::vector<std::string>{});
    EXPECT_EQ(TowerOfRevengeRecord().Rooms.size(), 24u);
    EXPECT_EQ(FindSceneFunction(g, 20), &DungeonTowerOfRevenge);
}

TEST_F(TowerOfRevenge, TheEntranceMenuAndTheWayOut) {
    g.state.Scene = 20;
    g.state.HealEnabled = 1;
    Type("1");
    DungeonTowerOfRevenge(g);
    EXPECT_EQ(Out(),
              "---<<復讐の塔【1F：入口】>>---\n"
              "1] トリスタン市に向かう\n"
              "2] 南に進む\n"
              "3] アイテムを使う\n"
              "4] ヒールを使う\n"
              "0] ステータスを見る\n"
              "------------------------------\n"
              "\nInput Number>>\n\n");
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::TristanTowerOfRevenge));
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(rng.Taken(), 0);  // the entrance never rolls
}

TEST_F(TowerOfRevenge, OneWindingPathUpToTheDeadEndOf3F) {
    // Each floor: south, west, west, north, north, east, east, up (3F: south at 廊下⑥).
    Type("2", "2", "2", "1", "1", "1", "1", "1");  // 1F to the stairs, up
    Type("2", "2", "2", "1", "1", "1", "1", "1");  // 2F likewise
    Type("2", "2", "2", "1", "1", "1", "1");       // 3F to the dead end
    for (int i = 0; i < 23; ++i) rng.Push(7);      // no monster anywhere
    Run();
    std::string out = Out();
    EXPECT_EQ(g.travel.PosX, -1);
    EXPECT_EQ(g.travel.PosY, 0);
    EXPECT_EQ(g.travel.Floor, 3);
    EXPECT_EQ(rng.Taken(), 23);
    EXPECT_TRUE(out.ends_with("---<<復讐の塔【3F：行き止まり】>>---\n"
                              "1] 北に進む\n"
                              "2] アイテムを使う\n"
                              "0] ステータスを見る\n"
                              "------------------------------------\n"
                              "\nInput Number>>"))
        << out.substr(out.size() - 300);
    EXPECT_NE(out.find("---<<復讐の塔【2F：1Fへの階段】>>---"), std::string::npos);
    EXPECT_NE(out.find("---<<復讐の塔【3F：2Fへの階段】>>---"), std::string::npos);
}

TEST_F(TowerOfRevenge, RollSixFightsTheRareMonsterOnlyWhileTheOreIsNotFound) {
    const std::string corridor = "---<<復讐の塔【1F：廊下①】>>---\n";
    for (int ore : {0, 1, 2}) {
        SCOPED_TRACE(ore);
        // A hero who strikes first and fells the creature in one blow, far from a new level.
        g.state.Speed = 1000;
        g.state.Power = 3000;
        g.state.ExpToNext = 30000;
        g.state.MysteriousOre = Wrap16(ore);
        rng = ScriptedRng{6, 0, 0, 0};  // the roll; the ground, the blow's bonus and guard
        Type("2");                      // south into the corridor; input ends at its menu
        if (ore == 0) console.AddInput("\n1\n\n\n\n\n");  // the fight; the find's two pauses
        Run();
        std::string out = Out();
        EXPECT_EQ(g.travel.EncounterRoll, 6);
        EXPECT_EQ(g.state.MysteriousOre, ore == 0 ? 1 : ore);
        EXPECT_EQ(rng.Taken(), ore == 0 ? 4 : 1);
        EXPECT_EQ(out.find("---【丸太さんJrが襲ってきた】--- [▼]") != std::string::npos, ore == 0);
        if (ore == 0) {
            std::size_t won = out.find("-----【丸太さんJrを倒した】-----\n");
            ASSERT_NE(won, std::string::npos) << out;
            EXPECT_NE(out.find(kFind + corridor, won), std::string::npos) << out.substr(won);
        } else {
            EXPECT_EQ(out.find("【謎の鉱物】"), std::string::npos);
        }
        EXPECT_NE(out.find(corridor), std::string::npos);
        EXPECT_EQ(console.InputLeft(), 0u);
    }
}

TEST_F(TowerOfRevenge, FallingToTheRareMonsterLeavesTheOreUnfound) {
    g.state.Hp = 1;
    g.state.Speed = 1;
    g.state.Defense = 0;
    rng.Push(6);
    Type("2");
    console.AddInput("\n\n\n");  // the fight: banner, the creature's blow, the game-over pause
    DungeonTowerOfRevenge(g);
    std::string out = Out();
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.state.MysteriousOre, 0);
    EXPECT_EQ(out.find("【謎の鉱物】"), std::string::npos);
    EXPECT_EQ(out.find("---<<復讐の塔【1F：廊下①】>>---"), std::string::npos);
    EXPECT_EQ(console.InputLeft(), 0u);
}

TEST_F(TowerOfRevenge, APassThatIsNotAnArrivalRollsButNeverFights) {
    Type("2", "9", "");  // into the corridor (roll 7), an invalid number and its pause
    rng.Push(7);
    rng.Push(6);  // the same corridor again: no arrival, so no fight
    Run();
    EXPECT_EQ(rng.Taken(), 2);
    EXPECT_EQ(g.state.MysteriousOre, 0);
}

}  // namespace
}  // namespace lambert
