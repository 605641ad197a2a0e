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

// From the entrance to the summit: the foot, up to the mid-slope, round by its east side, up to the
// summit and north twice. Eleven moves, ten of them into rooms that roll.
const std::vector<std::string> kToTheSummit = {"2", "2", "1", "1", "3", "1", "1", "2", "1", "2", "1"};

const std::string kSummitMenu =
    "---<<マルク山【山頂：英雄が眠る場所】>>---\n"
    "1] 南に進む\n"
    "2] アイテムを使う\n"
    "0] ステータスを見る\n"
    "------------------------------------------\n"
    "\nInput Number>>";

class MountMarc : public GameFixture {
protected:
    // Runs the mountain until it is left or the typed input runs out.
    void Run() {
        try {
            DungeonMountMarc(g);
        } catch (const InputClosed&) {
        }
    }
    void Walk(const std::vector<std::string>& moves) {
        for (const std::string& m : moves) Type(m);
    }
    void QuietRolls(int passes) {
        for (int i = 0; i < passes; ++i) rng.Push(2);
    }
};

TEST_F(MountMarc, TheRecordKeepsTheShapeOfADungeon) {
    // 行き止まり on the mid-slope is closed by 42 dashes under a 38-byte header.
    EXPECT_EQ(testing::RecordProblems(MountMarcRecord(), {{0, 2, 2}}), std::vector<std::string>{});
    EXPECT_EQ(MountMarcRecord().Rooms.size(), 16u);
    EXPECT_EQ(FindSceneFunction(g, 8), &DungeonMountMarc);
}

TEST_F(MountMarc, TheGuardianOfTheSummitGivesTheLightOrbOnce) {
    g.state.SheekEvents = 2;
    Walk(kToTheSummit);
    QuietRolls(10);
    rng.Push(0);                              // the guardian's ground
    console.AddInput(std::string(8, '\n'));  // six lines before the fight, two after
    Type("1", "1");                           // back down one room and up again
    QuietRolls(1);
    Run();
    std::string out = Out();
    const std::string firstVisit =
        "---<<マルク山【山頂：英雄が歩いた道】>>---\n"
        "1] 北に進む\n2] 南に進む\n3] アイテムを使う\n0] ステータスを見る\n"
        "------------------------------------------\n"
        "\nInput Number>>\n\n"
        "ランベルト：\n 「行き止まりか・・・。光の玉なんてどこにも見当たらないぞ。」 [▼]\n\n"
        "？？？：\n 「・・・」 [▼]\n\n"
        "ランベルト：\n 「どうやら、こいつが持っているのが光の玉のようだな。」 [▼]\n\n"
        "？？？：\n 「ウゥゥゥ・・・。」 [▼]\n\n"
        "ランベルト：\n 「頼んで渡してくれる相手ではなさそうだ。」 [▼]\n\n"
        "ランベルト：\n 「ならば、力ずくで奪い取るまでだ！」 [▼]\n\n"
        " 【光の玉を手に入れた】 [▼]\n\n"
        "ランベルト：\n 「ふう、なんとか手に入れたぞ。」 [▼]\n\n" +
        kSummitMenu + "\n\n";
    const std::size_t at = out.find(firstVisit);
    ASSERT_NE(at, std::string::npos) << out;
    // The second arrival shows the menu only.
    const std::string secondVisit = out.substr(at + firstVisit.size());
    EXPECT_TRUE(secondVisit.ends_with("\nInput Number>>\n\n" + kSummitMenu)) << secondVisit;
    EXPECT_EQ(secondVisit.find("ランベルト"), std::string::npos);
    EXPECT_EQ(g.state.SheekEvents, 10);
    EXPECT_EQ(rng.Taken(), 12);
}

TEST_F(MountMarc, LevelChangesWriteAllThreeCoordinates) {
    struct Case {
        std::vector<std::string> moves;
        RoomPosition reached;
    };
    const Case cases[] = {
        // Up to the mid-slope and straight down again.
        {{"2", "2", "1", "1", "1"}, {1, 2, 1}},
        // Up to the summit and straight down again.
        {{"2", "2", "1", "1", "3", "1", "1", "2", "1", "1"}, {2, 0, 2}},
    };
    for (const Case& c : cases) {
        Walk(c.moves);
        QuietRolls(static_cast<int>(c.moves.size()));
        Run();
        Out();
        EXPECT_EQ(g.travel.PosX, c.reached.X);
        EXPECT_EQ(g.travel.PosY, c.reached.Y);
        EXPECT_EQ(g.travel.Floor, c.reached.Floor);
    }
}

TEST_F(MountMarc, TheDeadEndOfTheMidSlopeIsClosedByFortyTwoDashes) {
    Walk({"2", "2", "1", "1", "2", "1"});
    QuietRolls(6);
    Run();
    EXPECT_TRUE(Out().ends_with("---<<マルク山【中腹：行き止まり】>>---\n1] 南に進む\n2] アイテムを使う\n0] ステータスを見る\n" +
                                std::string(42, '-') + "\n\nInput Number>>"));
}

TEST_F(MountMarc, TheExitLeadsOntoTheRoadAtItsMountainEnd) {
    g.state.Scene = 8;
    g.travel.JustMoved = 1;
    Type("1");
    DungeonMountMarc(g);
    EXPECT_EQ(Out(),
              "----<<マルク山【ふもと：入口】>>----\n"
              "1] シークの町に向かう\n"
              "2] 北に進む\n"
              "3] アイテムを使う\n"
              "0] ステータスを見る\n"
              "------------------------------------\n"
              "\nInput Number>>\n\n");
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.travel.Route, 4);
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.travel.JustMoved, 0);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(rng.Taken(), 0);
}

}  // namespace
}  // namespace lambert
