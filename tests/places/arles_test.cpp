/*
 * Drives the Arles town screen with scripted console input, then compares the whole transcript and
 * the game state left behind. ArlesHub and TalkMenu rebuild the expected screens, switching road
 * lines and Alice's line in or out. Each Type argument answers one prompt or one [▼] pause, in
 * order, so one missing empty answer shifts every later one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/console_io.h"
#include "core/main_loop.h"
#include "places/towns.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;
using testing::kQuit;

using testing::GameFixture;

std::string ArlesHub(const std::string& roads) {
    return "---------【アルルの町】----------\n"
           " 1] ステータスを見る\n"
           " 2] 町の人の話を聞く\n"
           " 3] 武器屋に行く\n"
           " 4] 防具屋に行く\n"
           " 5] 道具屋に行く\n"
           " 6] クリスタル屋に行く\n"
           " 7] 宿屋に行く\n"
           " 8] カルデロン市に行く\n" +
           roads +
           "11] ゲームを終了する\n"
           " 0] ゲームをセーブする\n"
           "---------------------------------\n" +
           kPrompt;
}
const std::string kToDelos = " 9] デロスの町に行く\n";
const std::string kToGiza = "10] キザ山へ向かう\n";

std::string TalkMenu(bool aliceShown) {
    return std::string("-----------【町民との会話】-----------\n"
                       "1] にやついたアルダーと話す\n"
                       "2] 犬好きのテルスと話す\n") +
           (aliceShown ? "3] 洗濯屋のアリスと話す\n" : "") +
           "0] 町民との話はこのぐらいにしよう\n"
           "--------------------------------------\n" +
           kPrompt;
}

class Arles : public GameFixture {
protected:
    Arles() {
        g.state.StoryProgress = 6;
        g.state.Scene = 11;
    }
};

TEST_F(Arles, OnlyTheRoadBackToCalderonAtFirst) {
    EXPECT_EQ(FindSceneFunction(g, 11), &TownArles);
    // Each refused number is followed by an empty answer for the pause after the invalid-number
    // text; 11 then quits, and its own pause takes the last answer.
    Type("9", "", "10", "", "11", "");
    TownArles(g);
    const std::string hub = ArlesHub("");
    EXPECT_EQ(Out(), hub + kInvalid + hub + kInvalid + hub + kQuit);
}

TEST_F(Arles, EachTalkOpensItsOwnRoadOnce) {
    struct Case {
        std::vector<std::string> talks;  // resident numbers, each talked to once
        int16_t word;
        std::string roads;
    } cases[] = {
        {{"2"}, 3, kToDelos},
        {{"1"}, 2, kToGiza},
        {{"1", "2", "1", "2"}, 6, kToDelos + kToGiza},
    };
    for (const Case& c : cases) {
        // The word is reset to 1 before each case so earlier talks do not carry over. The cases
        // show a factor for each resident, 3 from テルス and 2 from アルダー, applied once only: talking
        // to both twice still gives 6.
        g.state.ArlesEvents = 1;
        Type("2");
        for (const std::string& t : c.talks) Type(t, "");
        Type("0", "11", "");
        TownArles(g);
        std::string out = Out();
        EXPECT_EQ(g.state.ArlesEvents, c.word);
        EXPECT_TRUE(out.ends_with(TalkMenu(true) + ArlesHub(c.roads) + kQuit)) << out;
    }
}

TEST_F(Arles, TheTwoTalksThatOpenRoads) {
    Type("2", "1", "", "2", "", "0", "11", "");
    TownArles(g);
    EXPECT_EQ(Out(), ArlesHub("") + TalkMenu(true) +
                         "アルダー：\n 「ここから北西に行けば【キザ山】があるぜ。\n"
                         "　 そこには偉大な魔法使いが住んでるって話だ。へへへ。」 [▼]\n\n" +
                         TalkMenu(true) +
                         "テルス：\n 「ここから西に行けば【デロスの町】がありますよ。\n"
                         "　 あの町には犬好きの友達がたくさんいるんです。」 [▼]\n\n" +
                         TalkMenu(true) + ArlesHub(kToDelos + kToGiza) + kQuit);
}

TEST_F(Arles, AliceJoinsAtOnceWhateverTheLevelAndGold) {
    g.state.Lv = 1;
    g.state.Gold = 0;
    g.state.CompanionCount = 2;
    g.state.ArmyTroops = 2500;
    // After Alice joins, her line leaves the menu, so typing 3 again is an invalid number and
    // needs the pause answer that follows it.
    Type("2", "3", "", "", "3", "", "0", "11", "");
    TownArles(g);
    std::string out = Out();
    const std::string joined = "」 [▼]\n\n【アリスが仲間になった】 [▼]\n\n\n";
    EXPECT_NE(out.find(TalkMenu(true) + "アリス：\n 「"), std::string::npos) << out;
    EXPECT_TRUE(out.ends_with(joined + TalkMenu(false) + kInvalid + TalkMenu(false) + ArlesHub("") + kQuit)) << out;
    EXPECT_EQ(g.state.AliceJoined, 1);
    // Her join adds 300 troops (2500 to 2800) and one companion, and leaves the Arles word at 1.
    EXPECT_EQ(g.state.ArmyTroops, 2800);
    EXPECT_EQ(g.state.CompanionCount, 3);
    EXPECT_EQ(g.state.ArlesEvents, 1);
}

TEST_F(Arles, RoadsOut) {
    struct Case {
        int16_t word;
        const char* typed;
        int route;
        int side;
    } cases[] = {
        {1, "8", 7, 1},
        {3, "9", 9, 0},
        {2, "10", 12, 0},
    };
    for (const Case& c : cases) {
        g.state.ArlesEvents = c.word;
        g.state.Scene = 11;
        Type(c.typed);
        TownArles(g);
        Out();
        // The road back to Calderon is entered at side 1 and the others at side 0. The Delos tests
        // enter route 9 at side 1 from its Delos end.
        EXPECT_EQ(g.travel.Route, c.route) << c.typed;
        EXPECT_EQ(g.travel.RouteEntrySide, c.side) << c.typed;
        EXPECT_EQ(g.state.Scene, 0) << c.typed;
        EXPECT_EQ(g.flags.LeaveScene, 1) << c.typed;
    }
}

}  // namespace
}  // namespace lambert
