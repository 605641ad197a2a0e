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

// The banner, the attack, its pause and the victory's pause.
const std::string kOneBlowFight = "\n1\n\n\n";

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
    // A hero who strikes first and fells the guardian in one blow.
    void MakeHeroStrong() {
        g.state.Speed = 1000;
        g.state.Power = 1000;
        g.state.ExpToNext = 30000;
    }
};

TEST_F(MountMarc, TheRecordKeepsTheShapeOfADungeon) {
    // 行き止まり on the mid-slope is closed by 42 dashes under a 38-byte header.
    EXPECT_EQ(testing::RecordProblems(MountMarcRecord(), {{0, 2, 2}}), std::vector<std::string>{});
    EXPECT_EQ(MountMarcRecord().Rooms.size(), 16u);
    EXPECT_EQ(FindSceneFunction(g, 8), &DungeonMountMarc);
}

TEST_F(MountMarc, TheGuardianOfTheSummitGivesTheLightOrbOnce) {
    MakeHeroStrong();
    g.state.SheekEvents = 2;
    Walk(kToTheSummit);
    QuietRolls(10);
    rng.Push(3);                              // the guardian's ground: earth
    rng.Push(0);                              // the hero's blow
    rng.Push(0);
    console.AddInput(std::string(6, '\n'));  // six lines before the fight
    console.AddInput(kOneBlowFight);
    console.AddInput(std::string(2, '\n'));  // two after it
    Type("1", "1");                           // back down one room and up again
    QuietRolls(1);
    Run();
    std::string out = Out();
    const std::string before =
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
        "---【デュラハンが襲ってきた】--- [▼]";
    const std::string after =
        "600Goldを手に入れた。 [▼]\n\n"
        " 【光の玉を手に入れた】 [▼]\n\n"
        "ランベルト：\n 「ふう、なんとか手に入れたぞ。」 [▼]\n\n" +
        kSummitMenu + "\n\n";
    const std::size_t fight = out.find(before);
    ASSERT_NE(fight, std::string::npos) << out;
    const std::size_t won = out.find(after, fight);
    ASSERT_NE(won, std::string::npos) << out;
    // The second arrival shows the menu only.
    const std::string secondVisit = out.substr(won + after.size());
    EXPECT_TRUE(secondVisit.ends_with("\nInput Number>>\n\n" + kSummitMenu)) << secondVisit;
    EXPECT_EQ(secondVisit.find("ランベルト"), std::string::npos);
    EXPECT_EQ(g.state.SheekEvents, 10);
    EXPECT_EQ(rng.Left(), 0u);
    EXPECT_EQ(console.InputLeft(), 0u);
}

TEST_F(MountMarc, ALostFightWithTheGuardianLeavesTheOrbOnTheSummit) {
    g.state.SheekEvents = 2;
    g.state.Hp = 1;
    g.state.Speed = 1;
    Walk(kToTheSummit);
    QuietRolls(10);
    console.AddInput(std::string(6, '\n'));
    console.AddInput("\n\n\n");  // the banner, the guardian's blow, the game-over pause
    DungeonMountMarc(g);
    std::string out = Out();
    EXPECT_NE(out.find("-----<<再起不能【Gameover】>>----- [▼]"), std::string::npos);
    EXPECT_EQ(out.find("【光の玉を手に入れた】"), std::string::npos);
    EXPECT_EQ(out.find("【山頂：英雄が眠る場所】"), std::string::npos);
    EXPECT_EQ(g.state.SheekEvents, 2);
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(console.InputLeft(), 0u);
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
