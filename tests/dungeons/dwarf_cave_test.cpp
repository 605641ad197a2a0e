#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/console_io.h"
#include "core/main_loop.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"
#include "dungeons/record_check.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

// From the entrance to the chief's room: north, north, west, north, down, north, north, east,
// east, south, west; ten rolling rooms on the way.
constexpr const char* kWayToTheChief[] = {"2", "1", "3", "1", "1", "2", "1", "1", "1", "1", "2"};
constexpr int kRollsOnTheWay = 10;

const std::string kChiefRoomMenu =
    "---<<ドワーフの洞窟【深奥：首長の間】>>---\n"
    "1] 東に進む\n"
    "2] アイテムを使う\n"
    "0] ステータスを見る\n"
    "------------------------------------------\n"
    "\nInput Number>>";
const std::string kKingFirstLine = "ランベルト：\n 「どうやら、ここが奴らのアジトのようだな。」 [▼]\n\n";
const std::string kRescueLastLine = "ランベルト：\n 「では、天楼閣市に戻って同盟の調印式を行いましょう。」 [▼]\n\n";

// Every pause answers itself; the menus take the queued answers.
class DwarfCave : public testing::StoryFixture {
protected:
    void SetUp() override {
        g.state.StoryProgress = static_cast<int16_t>(StoryStage::MayorKidnapped);
        g.state.Scene = static_cast<int16_t>(SceneId::DwarfCave);
    }
    // Runs the cave until it is left or the answers run out.
    void Run() {
        try {
            DungeonDwarfCave(g);
        } catch (const InputClosed&) {
        }
    }
    void WalkToTheChief() {
        for (const char* move : kWayToTheChief) Answer(move);
        for (int i = 0; i < kRollsOnTheWay; ++i) rng.Push(2);  // nothing met on the way
    }
    // A hero who acts first and fells anything here in one blow, without a level-up.
    void MakeHeroStrong() {
        g.state.Speed = 1000;
        g.state.Power = 3000;
        g.state.ExpToNext = 30000;
    }
};

TEST_F(DwarfCave, TheRecordKeepsTheShapeOfADungeon) {
    EXPECT_EQ(testing::RecordProblems(DwarfCaveRecord()), std::vector<std::string>{});
    EXPECT_EQ(DwarfCaveRecord().Rooms.size(), 19u);
    EXPECT_EQ(FindSceneFunction(g, 27), &DungeonDwarfCave);
}

TEST_F(DwarfCave, TheEntranceNeverRollsAndLeadsOntoTheRoadToNagisaan) {
    g.state.HealEnabled = 1;
    g.travel.JustMoved = 1;
    g.travel.Route = 0;
    Answer("9", "1");
    DungeonDwarfCave(g);
    const std::string entrance =
        "---<<ドワーフの洞窟【浅奥：入口】>>---\n"
        "1] 渚庵の町に向かう\n"
        "2] 北に進む\n"
        "3] 東に進む\n"
        "4] 西に進む\n"
        "5] アイテムを使う\n"
        "6] ヒールを使う\n"
        "0] ステータスを見る\n"
        "--------------------------------------\n"
        "\nInput Number>>\n";
    EXPECT_EQ(Out(), entrance + std::string(kInvalidNumberText) + "\n\n" + entrance + "\n");
    EXPECT_EQ(rng.Taken(), 0);
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::NagisaanDwarfCave));
    EXPECT_EQ(g.travel.RouteEntrySide, static_cast<int16_t>(RouteEnd::B));
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.travel.JustMoved, 0);
    EXPECT_EQ(g.flags.LeaveScene, 1);
}

TEST_F(DwarfCave, EachOfTheTwoMonstersIsMetOnArrival) {
    struct Case {
        int roll;
        const char* met;
        const char* notMet;
    };
    for (Case c : {Case{0, "アンダグランダ", "アビスウォーム"}, Case{1, "アビスウォーム", "アンダグランダ"}}) {
        SCOPED_TRACE(c.roll);
        MakeHeroStrong();
        rng = ScriptedRng{c.roll};
        Answer("4", "1", "1", "1");  // west into the walled room, the attack, back, out
        DungeonDwarfCave(g);
        std::string out = Out();
        EXPECT_EQ(CountOf(out, std::string("---【") + c.met + "が襲ってきた】--- [▼]"), 1);
        EXPECT_EQ(out.find(c.notMet), std::string::npos);
        EXPECT_LT(out.find(std::string("-----【") + c.met + "を倒した】-----"), out.find("【浅奥：壁の間】"));
        EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::NagisaanDwarfCave));
    }
}

// The rescue: the king's words, the fight, the mayor's thanks and the room's menu in one pass;
// coming back later shows only the menu.
TEST_F(DwarfCave, BeatingTheKingRescuesTheMayorOnce) {
    MakeHeroStrong();
    WalkToTheChief();
    for (int draw : {0, 0, 0}) rng.Push(draw);  // the fight: the ground and the hero's blow
    rng.Push(2);                                // back in the fool's path: nothing
    Answer("1", "1", "2");                      // the attack; east and west again
    Run();
    std::string out = Out();
    const std::size_t arrival = out.find("【深奥：愚者の道】");
    ASSERT_NE(arrival, std::string::npos);
    const std::string chief = out.substr(out.find("Input Number>>\n", arrival) + 15);
    EXPECT_TRUE(chief.starts_with(
        "\n" + kKingFirstLine +
        "ドワーフ王：\n 「ここがわしらドワーフのアジトと知って来たのか？」 [▼]\n\n"
        "ランベルト：\n 「ああ。市長を助けに来た。」 [▼]\n\n"
        "ドワーフ王：\n"
        " 「市長からはたんまりと身代金をしぼり取るつもりじゃ。そう簡単には返さんぞ。\n"
        "　 返してほしければ、わしを倒してみるがいい！」 [▼]\n\n"
        "---【ドワーフ王が襲ってきた】--- [▼]\n\n"))
        << chief.substr(0, 400);
    EXPECT_NE(chief.find("-----【ドワーフ王を倒した】-----"), std::string::npos);
    EXPECT_NE(chief.find(kRescueLastLine + kChiefRoomMenu + "\n\n---<<ドワーフの洞窟【深奥：愚者の道】>>---"),
              std::string::npos);
    EXPECT_TRUE(out.ends_with("\n\n" + kChiefRoomMenu)) << "the second visit is the menu alone";
    EXPECT_EQ(CountOf(out, kKingFirstLine), 1);
    EXPECT_EQ(CountOf(out, "が襲ってきた】"), 1);
    EXPECT_EQ(g.state.StoryProgress, static_cast<int16_t>(StoryStage::MayorRescued));
    EXPECT_EQ(g.flags.GameOver, 0);
    EXPECT_EQ(rng.Left(), 0u);
}

TEST_F(DwarfCave, LosingToTheKingKeepsTheProgressAndShowsNoMenu) {
    WalkToTheChief();
    g.state.Hp = 1;
    g.state.Speed = 1;
    g.state.Defense = 0;
    DungeonDwarfCave(g);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("-----<<再起不能【Gameover】>>----- [▼]\n")) << out.substr(out.size() - 200);
    EXPECT_EQ(out.find("首長の間"), std::string::npos);
    EXPECT_EQ(out.find(kRescueLastLine), std::string::npos);
    EXPECT_EQ(g.state.StoryProgress, static_cast<int16_t>(StoryStage::MayorKidnapped));
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_EQ(console.AnswersLeft(), 0u);
}

// Away from the rescue the chief's room is a plain room: no words, no fight, its menu at once.
TEST_F(DwarfCave, AtAnyOtherProgressTheChiefsRoomShowsItsMenu) {
    for (int progress : {0, 12, 14, 15, 16}) {
        SCOPED_TRACE(progress);
        g.state.StoryProgress = static_cast<int16_t>(progress);
        rng = ScriptedRng{};
        WalkToTheChief();
        Run();
        std::string out = Out();
        EXPECT_TRUE(out.ends_with("Input Number>>\n\n" + kChiefRoomMenu)) << out.substr(out.size() - 300);
        EXPECT_EQ(out.find("ドワーフ王"), std::string::npos);
        EXPECT_EQ(rng.Taken(), kRollsOnTheWay);
        EXPECT_EQ(g.state.StoryProgress, progress);
        EXPECT_EQ(g.travel.PosX, 1);
        EXPECT_EQ(g.travel.PosY, 1);
        EXPECT_EQ(g.travel.Floor, 2);
    }
}

TEST_F(DwarfCave, TheStairsJoinTheTwoPartsAndTheRingLeadsToTheEntrance) {
    g.state.HasReturnRing = 1;
    // Up the shallow part to its stairs, down, up again, down again, then the ring.
    Answer("2", "1", "3", "1", "1", "1", "1", "4", "3");
    for (int i = 0; i < 7; ++i) rng.Push(2);
    Run();
    std::string out = Out();
    std::size_t at = 0;
    for (const char* room : {"【浅奥：深奥への道】", "【深奥：浅奥への道】", "【浅奥：深奥への道】", "【深奥：浅奥への道】"}) {
        at = out.find(room, at);
        ASSERT_NE(at, std::string::npos) << room;
        ++at;
    }
    EXPECT_NE(out.find("1] 浅奥に進む\n2] 北に進む\n3] 東に進む\n4] アイテムを使う\n0] ステータスを見る\n"),
              std::string::npos);
    EXPECT_TRUE(out.ends_with("【リターンリング】を使った。入り口まで戻ります。 [▼]\n\n"
                              "---<<ドワーフの洞窟【浅奥：入口】>>---\n"
                              "1] 渚庵の町に向かう\n"
                              "2] 北に進む\n"
                              "3] 東に進む\n"
                              "4] 西に進む\n"
                              "5] アイテムを使う\n"
                              "0] ステータスを見る\n"
                              "--------------------------------------\n"
                              "\nInput Number>>"))
        << out.substr(out.size() - 300);
    EXPECT_EQ(g.travel.PosX, 0);
    EXPECT_EQ(g.travel.PosY, 0);
    EXPECT_EQ(g.travel.Floor, 1);
    EXPECT_EQ(rng.Taken(), 7) << "the entrance draws nothing";
}

}  // namespace
}  // namespace lambert
