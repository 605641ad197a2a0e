#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeon_fixture.h"
#include "dungeons/dungeons.h"
#include "dungeons/record_check.h"

namespace lambert {
namespace {

class TailLakeCastle : public testing::DungeonFixture {
protected:
    using DungeonFixture::Run;
    void Run() { Run(DungeonTailLakeCastle); }
    // From the landing stage: 1F hall, east, up to 2F, north, north, west, west, south, south, up to
    // 3F, east into the throne room; ten rolling rooms on the way, each given a quiet roll.
    void WalkToTheThrone() {
        for (const char* move : {"2", "2", "1", "2", "1", "1", "1", "1", "1", "1", "2"}) Type(move);
        QuietRolls(10);
    }
    // Quiet rolls (2: no monster) for the given number of passes through rolling rooms.
    void QuietRolls(int passes) {
        for (int i = 0; i < passes; ++i) rng.Push(2);
    }
};

TEST_F(TailLakeCastle, TheRecordKeepsTheShapeOfADungeon) {
    EXPECT_EQ(testing::RecordProblems(TailLakeCastleRecord()), std::vector<std::string>{});
    EXPECT_EQ(TailLakeCastleRecord().Rooms.size(), 13u);
    EXPECT_EQ(FindSceneFunction(g, 3), &DungeonTailLakeCastle);
}

TEST_F(TailLakeCastle, TheLandingStageMenu) {
    g.state.HealEnabled = 1;
    g.travel.Floor = 0;
    Type("3", "0");  // items, left at once; then input ends at the landing stage again
    Run();
    std::string landing =
        "---<<テイル湖の古城【1F：船着場】>>---\n"
        "1] 港町テイムに戻る\n"
        "2] 北に進む\n"
        "3] アイテムを使う\n"
        "4] ヒールを使う\n"
        "0] ステータスを見る\n"
        "--------------------------------------\n"
        "\nInput Number>>";
    EXPECT_EQ(Out(), landing + "\n" +
                         "-----<<アイテム一覧>>-----\n1] 天使の涙\n2] なし\n3] なし\n0] やっぱり止める\n"
                         "--------------------------\n\nInput Number>>\n\n\n" +
                         landing);
    EXPECT_EQ(rng.Taken(), 0);  // the landing stage never rolls
}

TEST_F(TailLakeCastle, FromTheLandingStageToTheBossAndTheLeaderVote) {
    g.state.StoryProgress = 4;
    g.state.Scene = 3;
    MakeHeroStrong();
    WalkToTheThrone();
    console.AddInput(std::string(6, '\n'));  // the throne's six lines
    TypeOneBlowWin();
    console.AddInput("\n");  // and the one after the fight
    DungeonTailLakeCastle(g);
    std::string out = Out();

    const char* route[] = {
        "【1F：船着場】", "【1F：ホール】", "【1F：階段前通路】", "【2F：階段前通路】", "【2F：通路①】",
        "【2F：通路②】", "【2F：通路③】", "【2F：通路④】", "【2F：通路⑤】", "【2F：階段前通路】",
        "【3F：階段前通路】",
    };
    std::size_t at = 0;
    for (const char* room : route) {
        at = out.find(room, at);
        ASSERT_NE(at, std::string::npos) << room << "\n" << out;
        ++at;
    }
    EXPECT_EQ(rng.Taken(), 10 + kOneBlowDraws);  // ten rolls, and the boss fight's draws
    EXPECT_TRUE(Shown(out, "Input Number>>\n\n"
                              "ランベルト：\n 「ここが王座の間か・・・。」 [▼]\n\n"
                              "レイシス：\n 「気をつけろ、ランベルト。何かいるぞ。」 [▼]\n\n"
                              "？？？：\n 「グルルルルルル・・・。」 [▼]\n\n"
                              "ランベルト：\n 「こいつがこの城の主のようだな。」 [▼]\n\n"
                              "レイシス：\n 「こいつを倒せば、このあたりの魔物もいなくなるってわけだ。」 [▼]\n\n"
                              "ランベルト：\n 「よし、いくぞ！」 [▼]\n\n"
                              "---【スカルドラゴンが襲ってきた】--- [▼]\n\n"))
        << out;
    EXPECT_TRUE(out.ends_with("300ポイントの経験値と、500Goldを手に入れた。 [▼]\n\n"
                              "レイシス：\n 「ふう、なんとか倒せたみたいだな。」 [▼]\n\n"))
        << out;
    EXPECT_EQ(g.state.StoryProgress, 5);
    EXPECT_EQ(g.state.Scene, 4);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.travel.PosX, 1);
    EXPECT_EQ(g.travel.PosY, 0);
    EXPECT_EQ(g.travel.Floor, 3);
}

TEST_F(TailLakeCastle, LosingToTheBossLeavesTheStoryWhereItWas) {
    g.state.StoryProgress = 4;
    g.state.Scene = 3;
    WalkToTheThrone();
    console.AddInput(std::string(6, '\n'));
    // A new hero is struck twice before his first turn: the banner, two blows, the game over.
    console.AddInput("\n\n\n\n");
    DungeonTailLakeCastle(g);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("-----<<再起不能【Gameover】>>----- [▼]\n")) << out;
    EXPECT_EQ(g.state.StoryProgress, 4);
    EXPECT_EQ(g.state.Scene, 3);
    EXPECT_EQ(g.flags.QuitRequested, 1);
}

TEST_F(TailLakeCastle, TheTwoStairHallsOf2FAreDifferentRooms) {
    struct Case {
        std::vector<std::string> typed;
        RoomPosition reached;
    };
    const Case cases[] = {
        // Up from 1F and straight down again: back on the 1F stairs.
        {{"2", "2", "1", "1"}, {1, 1, 1}},
        // Up to 3F and down again: the far stair hall of 2F.
        {{"2", "2", "1", "2", "1", "1", "1", "1", "1", "1", "1"}, {-2, 0, 2}},
    };
    for (const Case& c : cases) {
        for (const std::string& line : c.typed) Type(line);
        QuietRolls(static_cast<int>(c.typed.size()));
        Run();
        Out();
        EXPECT_EQ(g.travel.PosX, c.reached.X);
        EXPECT_EQ(g.travel.PosY, c.reached.Y);
        EXPECT_EQ(g.travel.Floor, c.reached.Floor);
    }
}

TEST_F(TailLakeCastle, TheExitSailsBackToTeimWithoutARoad) {
    g.state.Scene = 3;
    g.travel.Route = 0;
    g.travel.RouteEntrySide = 10;
    g.travel.JustMoved = 1;
    Type("1");
    console.AddInput("\n");
    DungeonTailLakeCastle(g);
    EXPECT_TRUE(Out().ends_with("Input Number>>\nアレン：\n 「それじゃ、テイムに戻るか。」 [▼]\n\n\n"));
    EXPECT_EQ(g.state.Scene, 2);
    EXPECT_EQ(g.travel.Route, 0);
    EXPECT_EQ(g.travel.RouteEntrySide, 10);
    EXPECT_EQ(g.travel.JustMoved, 0);
    EXPECT_EQ(g.flags.LeaveScene, 1);

    // Coming back starts on the landing stage again.
    Type("2");
    QuietRolls(1);
    Run();
    Out();
    Type("");
    Run();
    EXPECT_TRUE(Out().starts_with("---<<テイル湖の古城【1F：船着場】>>---\n"));
}

TEST_F(TailLakeCastle, TheReturnRingOn2FLeadsToTheLandingStageWithoutAFight) {
    g.state.HasReturnRing = 1;
    Type("2", "2", "1", "3", "3");  // hall, 1F stairs, up to 2F; items, the ring
    console.AddInput("\n");
    QuietRolls(3);
    rng.Push(0);  // a roll that would fight in any hall
    Run();
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("【リターンリング】を使った。入り口まで戻ります。 [▼]\n\n"
                              "---<<テイル湖の古城【1F：船着場】>>---\n"
                              "1] 港町テイムに戻る\n"
                              "2] 北に進む\n"
                              "3] アイテムを使う\n"
                              "0] ステータスを見る\n"
                              "--------------------------------------\n"
                              "\nInput Number>>"))
        << out;
    EXPECT_EQ(g.state.HasReturnRing, 0);
    EXPECT_EQ(g.travel.PosX, 0);
    EXPECT_EQ(g.travel.PosY, 0);
    EXPECT_EQ(g.travel.Floor, 1);
    EXPECT_EQ(rng.Taken(), 3);  // the landing stage drew nothing
}

TEST_F(TailLakeCastle, MonstersOnlyOnArrivalInTheHalls) {
    // Into the hall with roll 0 (a zombie), the status screen, then roll 1 without an arrival.
    MakeHeroStrong();
    Type("2");
    TypeOneBlowWin();
    Type("");
    console.AddInput("\n");  // the status screen's pause
    Type("0", "1");           // its crystal menu; back south
    rng.Push(0);
    for (int i = 0; i < kOneBlowDraws; ++i) rng.Push(0);
    rng.Push(1);
    Run();
    std::string out = Out();
    EXPECT_EQ(Count(out, "---【ゾンビが襲ってきた】---"), 1);
    EXPECT_EQ(Count(out, "【1F：ホール】"), 2);  // after the fight and after the status screen
    EXPECT_EQ(rng.Taken(), 2 + kOneBlowDraws);  // the landing stage drew nothing on the way back
    EXPECT_EQ(g.travel.PosY, 0);
}

}  // namespace
}  // namespace lambert
