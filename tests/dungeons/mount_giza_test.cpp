/*
 * Covers the Mount Giza scene: its record, Crowley's recruitment in his hut, and the exit onto the
 * road to Arles. Run swallows InputClosed, so each run stops at the last prompt once the queued
 * input is used. WalkToTheHut queues four moves and three quiet rolls and can be called again on
 * the same game to revisit the hut.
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

// No trailing newline: the input runs out at this prompt.
const std::string kHutMenu =
    "---<<ギザ山【大魔法使いの草庵】>>---\n"
    "1] 南に進む\n"
    "2] アイテムを使う\n"
    "0] ステータスを見る\n"
    "------------------------------------\n"
    "\nInput Number>>";

class MountGiza : public GameFixture {
protected:
    void Run() {
        try {
            DungeonMountGiza(g);
        } catch (const InputClosed&) {
        }
    }
    // North, east, north, north: three rolling rooms, then the hut.
    void WalkToTheHut() {
        Type("2", "1", "1", "1");
        // One roll of 3 for each rolling room passed; the hut adds none.
        for (int i = 0; i < 3; ++i) rng.Push(3);
    }
};

TEST_F(MountGiza, TheRecordKeepsTheShapeOfADungeon) {
    EXPECT_EQ(testing::RecordProblems(MountGizaRecord()), std::vector<std::string>{});
    EXPECT_EQ(MountGizaRecord().Rooms.size(), 10u);
    EXPECT_EQ(FindSceneFunction(g, 15), &DungeonMountGiza);
}

TEST_F(MountGiza, CrowleyJoinsInHisHutAndTheMenuComesNextPass) {
    // Level, story progress, troops and companions are all set before the first visit; the test
    // checks troops going from 4000 to 5500 and companions from 6 to 7.
    g.state.Lv = 1;
    g.state.StoryProgress = 4;
    g.state.ArmyTroops = 4000;
    g.state.CompanionCount = 6;
    WalkToTheHut();
    console.AddInput(std::string(12, '\n'));  // eleven lines and the join
    Run();
    std::string out = Out();
    EXPECT_NE(out.find("---<<ギザ山【岩が多い道】>>---\n1] 北に進む\n2] 南に進む\n3] アイテムを使う\n0] ステータスを見る\n"
                       "------------------------------\n\nInput Number>>\n\n？？？：\n 「"),
              std::string::npos)
        << out;
    EXPECT_TRUE(out.ends_with("クロウリー：\n 「わしの力、貸してやろう。」 [▼]\n\n\n"
                              "【クロウリーが仲間になった】 [▼]\n\n\n" +
                              kHutMenu))
        << out;
    // The hut menu's first occurrence is at the very end, so the recruiting pass draws no menu of
    // its own.
    EXPECT_EQ(out.find(kHutMenu), out.size() - kHutMenu.size());  // no menu in the pass that recruits
    EXPECT_EQ(out.find("\n　 "), std::string::npos);  // every speech of the scene is one printed line
    EXPECT_EQ(g.state.CrowleyJoined, 1);
    EXPECT_EQ(g.state.ArmyTroops, 5500);
    EXPECT_EQ(g.state.CompanionCount, 7);
    EXPECT_EQ(rng.Taken(), 3);  // the hut never rolls

    // A later visit shows the hut's menu at once.
    WalkToTheHut();
    Run();
    out = Out();
    EXPECT_TRUE(out.ends_with("------------------------------\n\nInput Number>>\n\n" + kHutMenu)) << out;
    // No second recruit: the count stays at 7.
    EXPECT_EQ(g.state.CompanionCount, 7);
}

TEST_F(MountGiza, TheExitLeadsOntoTheRoadToArles) {
    // Scene 15 with only "1" typed starts the run at the entrance and leaves at once.
    g.state.Scene = 15;
    Type("1");
    DungeonMountGiza(g);
    EXPECT_TRUE(Out().ends_with("------<<ギザ山【入口】>>------\n"
                                "1] アルルの町に向かう\n2] 北に進む\n3] アイテムを使う\n0] ステータスを見る\n"
                                "------------------------------\n"
                                "\nInput Number>>\n\n"));
    EXPECT_EQ(g.state.Scene, 0);
    // The exit sets route 12, entered from side 1.
    EXPECT_EQ(g.travel.Route, 12);
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.flags.LeaveScene, 1);
}

}  // namespace
}  // namespace lambert
