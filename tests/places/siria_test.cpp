/*
 * Tests the Siria town hub, TownSiria, at story progress 11: its scene table entry, which of roads
 * 9 to 11 SiriaEvents shows, where each road leads, and how talking to Fei and Hassan changes
 * SiriaEvents while Bouvet's talk does not.
 */
#include <gtest/gtest.h>

#include <string>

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

// Entries are padded to two columns because the menu runs to 12; road lines sit between 8 and the
// quit entry.
std::string SiriaHub(const std::string& roads) {
    return "---------【シリアの町】----------\n"
           " 1] ステータスを見る\n"
           " 2] 町の人の話を聞く\n"
           " 3] 武器屋に行く\n"
           " 4] 防具屋に行く\n"
           " 5] 道具屋に行く\n"
           " 6] クリスタル屋に行く\n"
           " 7] 宿屋に行く\n"
           " 8] クロンの関所に行く\n" +
           roads +
           "12] ゲームを終了する\n"
           " 0] ゲームをセーブする\n"
           "---------------------------------\n" +
           kPrompt;
}
const std::string kGaiaLine = " 9] ガイア騎士団市に向かう\n";
const std::string kElfLine = "10] エルフの森に向かう\n";
const std::string kHakuteiLine = "11] 白帝山に向かう\n";

const std::string kTalkMenu =
    "-----------【町民との会話】-----------\n"
    "1] 森を愛するフェイと話す\n"
    "2] スポーツマンのハッサンと話す\n"
    "3] 天文学者のブーヴェと話す\n"
    "0] 町民との話はこのぐらいにしよう\n"
    "--------------------------------------\n" +
    kPrompt;

class Siria : public GameFixture {
protected:
    Siria() {
        g.state.StoryProgress = 11;
        g.state.Scene = static_cast<int16_t>(SceneId::Siria);
    }
};

TEST_F(Siria, TheMainLoopRunsTheTownForScene23) { EXPECT_EQ(FindSceneFunction(g, 23), &TownSiria); }

// Each road shows once its event is done; a hidden road's number is refused like any other.
TEST_F(Siria, TheRoadsShownByTheEventWord) {
    // Each case sets SiriaEvents to a value and lists the numbers that must be refused, with null
    // entries marking unused slots. The cases show 3 giving Gaia, 2 Elf and 5 Hakutei, 6 giving
    // Gaia and Elf, and 30 all three, where 13 lies past the menu.
    struct Case {
        int16_t word;
        std::string roads;
        const char* hidden[3];
    } cases[] = {
        {1, "", {"9", "10", "11"}},
        {3, kGaiaLine, {"10", "11", nullptr}},
        {2, kElfLine, {"9", "11", nullptr}},
        {6, kGaiaLine + kElfLine, {"11", nullptr, nullptr}},
        {5, kHakuteiLine, {"9", "10", nullptr}},
        {30, kGaiaLine + kElfLine + kHakuteiLine, {"13", nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        g.state.SiriaEvents = c.word;
        std::string expected = SiriaHub(c.roads);
        for (const char* number : c.hidden) {
            if (number == nullptr) continue;
            Type(number, "");
            expected += kInvalid + SiriaHub(c.roads);
        }
        Type("12", "");
        TownSiria(g);
        EXPECT_EQ(Out(), expected + kQuit);
        // The value is only read, and route stays 0 because no road was taken.
        EXPECT_EQ(g.state.SiriaEvents, c.word);
        EXPECT_EQ(g.travel.Route, 0);
    }
}

// 8 enters route 21 from side 1 and the three roads their routes from side 0. Choosing a road
// prints nothing after the hub, and Scene is reset each pass because leaving clears it.
TEST_F(Siria, RoadsOut) {
    struct Case {
        const char* typed;
        int route;
        int side;
    } cases[] = {{"8", 21, 1}, {"9", 22, 0}, {"10", 23, 0}, {"11", 34, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        g.state.SiriaEvents = 30;
        g.state.Scene = static_cast<int16_t>(SceneId::Siria);
        Type(c.typed);
        TownSiria(g);
        EXPECT_EQ(Out(), SiriaHub(kGaiaLine + kElfLine + kHakuteiLine));
        EXPECT_EQ(g.travel.Route, c.route);
        EXPECT_EQ(g.travel.RouteEntrySide, c.side);
        EXPECT_EQ(g.state.Scene, 0);
        EXPECT_EQ(g.flags.LeaveScene, 1);
    }
}

// Hassan's talk opens the Gaia road and Fei's the Elf road. Each is heard twice, and 4 is refused
// inside the talk menu. SiriaEvents ends at 6, the value the road cases give for those two roads.
TEST_F(Siria, FeiAndHassanTellOfTheRoadsOnce) {
    // ハッサン twice, フェイ twice, ブーヴェ, then back to the hub with both roads.
    Type("2", "2", "", "2", "", "1", "", "1", "", "3", "", "4", "", "0", "12", "");
    TownSiria(g);
    std::string out = Out();
    const std::string hassan = "ハッサン：\n 「この町から北西に【ガイア騎士団市】がある。\n　 ";
    const std::string fei = "フェイ：\n 「この町から南西に【エルフの森】があるわ。\n　 ";
    // A find result of 0 means the transcript begins with the hub, the talk menu and Hassan's
    // opening.
    EXPECT_EQ(out.find(SiriaHub("") + kTalkMenu + hassan), 0u);
    EXPECT_NE(out.find("」 [▼]\n\n" + kTalkMenu + fei), std::string::npos);
    EXPECT_NE(out.find(kTalkMenu + "ブーヴェ：\n 「"), std::string::npos);
    EXPECT_NE(out.find(kTalkMenu + kInvalid + kTalkMenu), std::string::npos);
    EXPECT_TRUE(out.ends_with(kTalkMenu + SiriaHub(kGaiaLine + kElfLine) + kQuit));
    EXPECT_EQ(g.state.SiriaEvents, 6);
}

// With 5, the value that shows the Hakutei road, Bouvet's talk leaves SiriaEvents as it was.
TEST_F(Siria, BouvetChangesNothing) {
    g.state.SiriaEvents = 5;
    Type("2", "3", "", "0", "12", "");
    TownSiria(g);
    Out();
    EXPECT_EQ(g.state.SiriaEvents, 5);
}

}  // namespace
}  // namespace lambert
