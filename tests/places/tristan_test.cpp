/*
 * Drives the Tristan town scene with scripted console answers and checks both the text it prints
 * and the game state it leaves behind. The fixture places the hero in Tristan at the ParisTaken
 * stage with set troops, companions and gold. Each test queues answers, calls TownTristan once and
 * reads everything printed with Out. TristanHub and kTalkMenu rebuild whole screens so that
 * expected output can be written by joining strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/console_io.h"
#include "core/main_loop.h"
#include "places/towns.h"
#include "story/story_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;
using testing::kQuit;

using testing::CountOf;

// Whatever ownLines holds goes between option 9 and option 13, so an empty string gives the hub as
// it looks before a road or the slum opens. Passing "12] 貧民区に行く\n" gives the hub after the slum
// has opened.
std::string TristanHub(const std::string& ownLines) {
    return "--------【トリスタン市】---------\n"
           " 1] ステータスを見る\n"
           " 2] 町の人の話を聞く\n"
           " 3] 武器屋に行く\n"
           " 4] 防具屋に行く\n"
           " 5] 道具屋に行く\n"
           " 6] クリスタル屋に行く\n"
           " 7] 宿屋に行く\n"
           " 8] トリスタン市館に行く\n"
           " 9] ウータイの関所に向かう\n" +
           ownLines +
           "13] ゲームを終了する\n"
           " 0] ゲームをセーブする\n"
           "---------------------------------\n" +
           kPrompt;
}
const std::string kTalkMenu =
    "-----------【町民との会話】-----------\n"
    "1] 哀愁のサクソンと話す\n"
    "2] 物知りなサニーと話す\n"
    "3] 病気がちなビックスと話す\n"
    "0] 町民との話はこのぐらいにしよう\n"
    "--------------------------------------\n" +
    kPrompt;

// The troops, companions and gold set here are the starting points for the chapter test. Troops go
// from 8000 to 11000, companions go from 8 to 10, and gold must end at its starting 1234.
class Tristan : public testing::StoryFixture {
protected:
    void SetUp() override {
        g.state.Scene = static_cast<int16_t>(SceneId::Tristan);
        g.state.StoryProgress = static_cast<int16_t>(StoryStage::ParisTaken);
        g.state.MissionStage = 2;
        g.state.ArmyTroops = 8000;
        g.state.CompanionCount = 8;
        g.state.Gold = 1234;
    }
};

TEST_F(Tristan, TheChapterFromTheRefusalToTheAlliance) {
    Answer("8",            // the mayor turns the hero away: 9
           "2", "3", "0",  // ビックス shows the slum
           "12",           // the wallet and the night: 10
           "8");           // the siege and the alliance: 11, off to the rebels' base
    // TownTristan returns only when the scene is left or the game quits. The AnswersLeft check
    // confirms that every queued answer was read along the way.
    TownTristan(g);
    std::string out = Out();

    EXPECT_EQ(g.state.StoryProgress, 11);
    EXPECT_EQ(g.state.MissionStage, 3);
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::RebelBase));
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.QuitRequested, 0);
    EXPECT_EQ(g.state.ArmyTroops, 11000);
    EXPECT_EQ(g.state.CompanionCount, 10);
    EXPECT_EQ(g.state.FoggJoined, 1);
    EXPECT_EQ(g.state.RyanJoined, 1);
    EXPECT_EQ(g.state.Gold, 1234);  // the wallet comes back
    EXPECT_EQ(g.state.TristanEvents, 5);
    EXPECT_EQ(console.AnswersLeft(), 0u);

    EXPECT_EQ(CountOf(out, "--------【トリスタン市】---------\n"), 4);
    EXPECT_NE(out.find("\n【数分後】 [▼]\n\n\n職員：\n"), std::string::npos);
    EXPECT_NE(out.find("ランベルト：\n 「・・・」 [▼]\n\n" + TristanHub("")), std::string::npos);
    EXPECT_NE(out.find(TristanHub("12] 貧民区に行く\n") + "\n\n\n【ドンッ！！】 [▼]\n\n\n"), std::string::npos);
    EXPECT_NE(out.find("【次の日】 [▼]\n\n\nランベルト：\n 「とにかく、もう一度市館に行ってみよう。」 [▼]\n\n" +
                       TristanHub("12] 貧民区に行く\n")),
              std::string::npos);
    EXPECT_NE(out.find("」 [▼]\n\n【フォッグが仲間になった】 [▼]\n\n\n【ライアンが仲間になった】 [▼]\n\n\n\n\n"
                       "【テイル湖の古城】 [▼]\n\n\n"),
              std::string::npos);
    EXPECT_NE(out.find("マッシュ：\n 「ガイア騎士団市はカルデロン市の西方にあります。」 [▼]\n\n\n\n\n\n\n"
                       "【赤月帝国～レガード師団陣営～】 [▼]\n\n\n"),
              std::string::npos);
    // The hub is not shown again: the scene's last line is the last thing on screen.
    EXPECT_TRUE(out.ends_with("レガード：\n 「フフフ・・・ハッハッハッハ！」 [▼]\n\n\n")) << out.substr(out.size() - 200);
}

// The slum opens only when the third resident is talked to at progress 9. The table checks 9
// against values on both sides of it.
TEST_F(Tristan, BixShowsTheSlumOnlyAtProgressNine) {
    struct Case {
        int Progress;
        bool Shows;
    };
    const Case cases[] = {{8, false}, {9, true}, {10, false}, {12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Progress);
        // TristanEvents is reset each pass so that a slum opened in one case cannot carry into the
        // next. A case that opens the slum leaves the value at 5, and one that does not keeps it
        // at 1.
        g.state.TristanEvents = 1;
        g.state.StoryProgress = Wrap16(c.Progress);
        // The 12 is typed first, while the slum is still closed, and must be refused. Then the
        // talk with the third resident runs, the talk menu is left, and 13 ends the game.
        Answer("12", "2", "3", "0", "13");
        TownTristan(g);
        std::string out = Out();
        // Before the talk 12 is refused and the slum does not play.
        EXPECT_TRUE(out.starts_with(TristanHub("") + kInvalid + TristanHub("") + kTalkMenu + "ビックス：\n 「ゴホッ"));
        // Only the last hub, shown just before the quit, tells whether the talk opened the slum.
        EXPECT_TRUE(out.ends_with(TristanHub(c.Shows ? "12] 貧民区に行く\n" : "") + kQuit));
        EXPECT_EQ(g.state.TristanEvents, c.Shows ? 5 : 1);
        EXPECT_EQ(g.state.StoryProgress, c.Progress);
    }
}

TEST_F(Tristan, TheRoadsFromTheHub) {
    struct Case {
        const char* Talk;  // the resident who tells of the road, or none
        const char* Typed;
        const char* Line;
        RouteId Route;
        RouteEnd Side;
    };
    const Case cases[] = {
        {nullptr, "9", "", RouteId::UtaiTristan, RouteEnd::B},
        {"1", "10", "10] カクの町に向かう\n", RouteId::TristanKakuFromTristan, RouteEnd::A},
        {"2", "11", "11] 復讐の塔に向かう\n", RouteId::TristanTowerOfRevenge, RouteEnd::A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        // The route is cleared before each case so that a case can only pass by setting the route
        // itself.
        g.state.TristanEvents = 1;
        g.travel.Route = 0;
        if (c.Talk != nullptr) {
            Answer(c.Typed, "2", c.Talk, c.Talk, "0", c.Typed);  // refused before the talk; told twice
        } else {
            Answer(c.Typed);
        }
        TownTristan(g);
        std::string out = Out();
        EXPECT_TRUE(out.ends_with(TristanHub(c.Line))) << out;
        if (c.Talk != nullptr) {
            EXPECT_TRUE(out.starts_with(TristanHub("") + kInvalid));
        }
        // After a road is chosen, Scene is left at 0 while Route and RouteEntrySide name the road
        // and its entry end.
        EXPECT_EQ(g.travel.Route, static_cast<int16_t>(c.Route));
        EXPECT_EQ(g.travel.RouteEntrySide, static_cast<int16_t>(c.Side));
        EXPECT_EQ(g.state.Scene, 0);
    }
    EXPECT_EQ(g.state.TristanEvents, 3);  // サニー's prime once, though told twice
}

// The crystal list keeps a tab between each padded name and its price.
TEST_F(Tristan, TheCrystalShopKeepsItsTabs) {
    Answer("6", "0", "13");
    TownTristan(g);
    EXPECT_NE(Out().find("クリスタル屋のお姉さん：「どんなクリスタルが必要？」\n\n"
                         "---<<クリスタル屋【馬耳東風】>>---\n"
                         "1] スコープ　　　\t1100Gold\n"
                         "2] HPアップ　　　\t1500Gold\n"
                         "3] WPアップ　　　\t1500Gold\n"
                         "0] 店を出る\n"
                         "----------------------------------\n"),
              std::string::npos);
}

// Scene number 18 looks up TownTristan in the scene table.
TEST_F(Tristan, TheSceneTableRunsTristan) { EXPECT_EQ(FindSceneFunction(g, 18), &TownTristan); }

}  // namespace
}  // namespace lambert
