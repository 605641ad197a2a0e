#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"
#include "dungeons/record_check.h"
#include "dungeon_fixture.h"

namespace lambert {
namespace {

// From the entrance: west three times, north, east twice, north into the settlement room.
constexpr const char* kToSettlement[] = {"2", "2", "2", "1", "1", "1", "1"};

const std::string kSettlementMenu =
    "---<<エルフの森【木が多い道】>>---\n"
    "1] エルフの集落に行く\n"
    "2] 南に進む\n"
    "3] アイテムを使う\n"
    "4] ヒールを使う\n"
    "0] ステータスを見る\n"
    "----------------------------------\n"
    "\nInput Number>>\n";
// The menu as the input runs out at its prompt.
const std::string kSettlementMenuLast = kSettlementMenu.substr(0, kSettlementMenu.size() - 1);
const std::string kEnrique = "エンリケ：\n 「エリオのこと、よろしく頼みますぞ。」 [▼]\n\n";

class ElfForest : public testing::DungeonFixture {
protected:
    ElfForest() {
        g.state.Scene = static_cast<int16_t>(SceneId::ElfForest);
        g.state.HealEnabled = 1;
    }
    void Run() { DungeonFixture::Run(DungeonElfForest); }
    void WalkToTheSettlement() {
        for (const char* line : kToSettlement) {
            Type(line);
            rng.Push(2);  // no monster on the way
        }
    }
};

TEST_F(ElfForest, TheRecordKeepsTheShapeOfADungeon) {
    EXPECT_EQ(testing::RecordProblems(ElfForestRecord()), std::vector<std::string>{});
    EXPECT_EQ(ElfForestRecord().Rooms.size(), 10u);
    EXPECT_EQ(FindSceneFunction(g, 25), &DungeonElfForest);
}

TEST_F(ElfForest, ElioJoinsAtTheFirstVisitAndHisGrandfatherSpeaksAtTheNext) {
    g.state.ArmyTroops = 8000;
    g.state.CompanionCount = 4;
    WalkToTheSettlement();
    Type("1");
    console.AddInput(std::string(24, '\n'));  // 23 speeches and the recruit
    rng.Push(0);  // the room rolls again, but nobody has just arrived
    Type("1", "");
    rng.Push(1);
    Run();
    std::string out = Out();

    // The southern path shares the header but has three moves.
    EXPECT_NE(out.find("---<<エルフの森【木が多い道】>>---\n1] 北に進む\n2] 東に進む\n3] 西に進む\n"
                       "4] アイテムを使う\n5] ヒールを使う\n0] ステータスを見る\n"
                       "----------------------------------\n"),
              std::string::npos);
    const std::string scene = out.substr(out.find(kSettlementMenu) + kSettlementMenu.size());
    EXPECT_TRUE(scene.starts_with("老人：\n 「")) << scene.substr(0, 40);
    EXPECT_TRUE(scene.ends_with("エリオ：\n 「・・・よろしく。」 [▼]\n\n\n"
                                "【エリオが仲間になった】 [▼]\n\n\n\n\n" +
                                kSettlementMenu + kEnrique + kSettlementMenuLast))
        << scene.substr(scene.size() - 200);
    EXPECT_EQ(Count(scene, " [▼]"), 25);
    EXPECT_FALSE(Shown(scene, "\n　 "));  // every speech of the scene is one printed line
    EXPECT_FALSE(Shown(scene, "襲ってきた"));
    EXPECT_EQ(rng.Taken(), 9);

    EXPECT_EQ(g.state.ElioJoined, 1);
    EXPECT_EQ(g.state.ArmyTroops, 9000);
    EXPECT_EQ(g.state.CompanionCount, 5);
    EXPECT_EQ(g.travel.JustMoved, 0);
    EXPECT_EQ(g.travel.PosX, -1);
    EXPECT_EQ(g.travel.PosY, 2);
}

TEST_F(ElfForest, TheSettlementRoomRollsOnArrival) {
    g.state.ElioJoined = 1;
    MakeHeroStrong();
    for (std::size_t i = 0; i + 1 < std::size(kToSettlement); ++i) {
        Type(kToSettlement[i]);
        rng.Push(2);
    }
    Type("1");
    rng.Push(0);  // arriving in the settlement room: ゼムスブレス
    TypeOneBlowWin();
    Run();
    std::string out = Out();
    EXPECT_NE(out.find("---【ゼムスブレスが襲ってきた】--- [▼]"), std::string::npos);
    EXPECT_TRUE(out.ends_with("Goldを手に入れた。 [▼]\n\n" + kSettlementMenuLast)) << out.substr(out.size() - 200);
    EXPECT_EQ(g.flags.GameOver, 0);
}

TEST_F(ElfForest, TheDeadEndAndTheWayOut) {
    // East of the southern wooded path, north into the dead end: one move, 2 items, 3 heal.
    const char* typed[] = {"2", "2", "2", "1", "1", "1", "2", "1"};
    for (const char* line : typed) {
        Type(line);
        rng.Push(3);
    }
    Run();
    EXPECT_TRUE(Out().ends_with("---<<エルフの森【行き止まり】>>---\n1] 南に進む\n2] アイテムを使う\n3] ヒールを使う\n"
                                "0] ステータスを見る\n----------------------------------\n\nInput Number>>"));
    EXPECT_EQ(g.travel.PosX, 0);
    EXPECT_EQ(g.travel.PosY, 2);

    // Every entry starts at the entrance, whose first line is the road back to Siria.
    g.travel.JustMoved = 1;
    Type("1");
    DungeonElfForest(g);
    EXPECT_EQ(Out(),
              "----<<エルフの森【入口】>>----\n1] シリアの町に向かう\n2] 西に進む\n3] アイテムを使う\n4] ヒールを使う\n"
              "0] ステータスを見る\n------------------------------\n\nInput Number>>\n\n");
    EXPECT_EQ(g.travel.Route, 23);
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.travel.JustMoved, 0);
    EXPECT_EQ(g.flags.LeaveScene, 1);
}

}  // namespace
}  // namespace lambert
