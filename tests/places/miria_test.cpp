/*
 * Tests of the old capital Miria: on a first visit only the road back to Galia is listed. Each of
 * the three townsfolk opens their own roads in MiriaEvents, and the tests also cover the five
 * exits, the shops and inn screens, and the one-off crystal sale. MiriaHub appends the given road
 * lines in the order passed and ends with the 13] quit line. Because each road keeps a fixed
 * number, a hub with gaps still refuses the numbers that are missing.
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

const char* const kGalia = " 8] ガリアの町に向かう\n";
const char* const kEarthCave = " 9] アースの洞窟に向かう\n";
const char* const kForest = "10] 古の森に向かう\n";
const char* const kGolgotha = "11] ゴルゴダの丘に向かう\n";
const char* const kKoryumon = "12] 虎龍門の関所に向かう\n";

// The caller must pass lines in ascending number order to match the screen.
std::string MiriaHub(std::initializer_list<const char*> ownLines) {
    std::string hub =
        "--------【旧都ミリア】---------\n"
        " 1] ステータスを見る\n"
        " 2] 町の人の話を聞く\n"
        " 3] 武器屋に行く\n"
        " 4] 防具屋に行く\n"
        " 5] 道具屋に行く\n"
        " 6] クリスタル屋に行く\n"
        " 7] 宿屋に行く\n";
    for (const char* line : ownLines) hub += line;
    return hub + "13] ゲームを終了する\n 0] ゲームをセーブする\n-------------------------------\n" + kPrompt;
}

const std::string kTalkMenu =
    "-----------【町民との会話】-----------\n"
    "1] 盗賊のニケと話す\n"
    "2] 好奇心の強いロッシュと話す\n"
    "3] 厚化粧のナタリーと話す\n"
    "0] 町民との話はこのぐらいにしよう\n"
    "--------------------------------------\n" +
    kPrompt;

class Miria : public GameFixture {
protected:
    Miria() { g.state.Scene = static_cast<int16_t>(SceneId::Miria); }
};

TEST_F(Miria, AFirstVisitOffersOnlyTheRoadBackToGalia) {
    // 9 through 12 are each refused with a pause while only the Galia road is open, and 13 quits.
    Type("9", "", "10", "", "11", "", "12", "", "13", "");
    TownMiria(g);
    const std::string hub = MiriaHub({kGalia});
    EXPECT_EQ(Out(), hub + kInvalid + hub + kInvalid + hub + kInvalid + hub + kInvalid + hub + kQuit);
    // The scene table maps id 29 to TownMiria.
    EXPECT_EQ(FindSceneFunction(g, 29), &TownMiria);
}

TEST_F(Miria, EachTownspersonRevealsTheirOwnRoads) {
    struct Case {
        const char* talk;
        int16_t events;
        std::initializer_list<const char*> lines;
        const char* speaker;
    };
    // Starting from MiriaEvents 1, Nike gives 2, Roshe 3 and Natalie 5. Later, 30, the product of
    // the three, is expected once all three have spoken.
    const Case cases[] = {
        {"1", 2, {kGalia, kEarthCave, kForest}, "ニケ：\n 「"},
        {"2", 3, {kGalia, kGolgotha}, "ロッシュ：\n 「"},
        {"3", 5, {kGalia, kKoryumon}, "ナタリー：\n 「"},
    };
    for (const Case& c : cases) {
        // MiriaEvents is reset to 1 for each case, so each person's roads are seen on their own.
        g.state.MiriaEvents = 1;
        Type("2", c.talk, "", "0", "13", "");
        TownMiria(g);
        std::string out = Out();
        EXPECT_EQ(g.state.MiriaEvents, c.events) << c.talk;
        EXPECT_NE(out.find(kTalkMenu + c.speaker), std::string::npos) << c.talk;
        EXPECT_TRUE(out.ends_with(kTalkMenu + MiriaHub(c.lines) + kQuit)) << out;
    }
}

TEST_F(Miria, AllThreeTalksInAnyOrderOpenEveryRoadOnce) {
    // ロッシュ alone leaves the numbers as they are: 8, 11, 13.
    Type("2", "2", "", "0", "9", "", "13", "");
    TownMiria(g);
    std::string out = Out();
    const std::string partial = MiriaHub({kGalia, kGolgotha});
    EXPECT_TRUE(out.ends_with(kTalkMenu + partial + kInvalid + partial + kQuit)) << out;

    // Natalie, Nike and Roshe are heard, then Natalie and Nike again, each with a pause. The
    // repeats leave MiriaEvents at 30 and each road is listed once.
    Type("2", "3", "", "1", "", "2", "", "3", "", "1", "", "0", "13", "");
    TownMiria(g);
    EXPECT_TRUE(Out().ends_with(MiriaHub({kGalia, kEarthCave, kForest, kGolgotha, kKoryumon}) + kQuit));
    EXPECT_EQ(g.state.MiriaEvents, 30);
}

TEST_F(Miria, RoadsOut) {
    struct Case {
        const char* typed;
        RouteId route;
        RouteEnd side;
    };
    const Case cases[] = {
        {"8", RouteId::GaliaMiria, RouteEnd::B},         {"9", RouteId::MiriaEarthCave, RouteEnd::A},
        {"10", RouteId::MiriaAncientForest, RouteEnd::A}, {"11", RouteId::MiriaGolgothaHill, RouteEnd::A},
        {"12", RouteId::MiriaKoryumon, RouteEnd::A},
    };
    g.state.MiriaEvents = 30;
    for (const Case& c : cases) {
        // Each departure clears the scene, so it is set back to 29 before the next case.
        g.state.Scene = 29;
        Type(c.typed);
        TownMiria(g);
        EXPECT_EQ(Out(), MiriaHub({kGalia, kEarthCave, kForest, kGolgotha, kKoryumon})) << c.typed;
        EXPECT_EQ(g.travel.Route, static_cast<int16_t>(c.route)) << c.typed;
        EXPECT_EQ(g.travel.RouteEntrySide, static_cast<int16_t>(c.side)) << c.typed;
        EXPECT_EQ(g.state.Scene, 0) << c.typed;
    }
}

TEST_F(Miria, TheShopsAndTheInnShowTheirOwnStock) {
    struct Case {
        const char* typed;
        std::string screen;
    };
    const Case cases[] = {
        {"3",
         "武器屋のオヤジ：「大陸一の商品を取り揃えています。」\n\n-------<<武器屋【豪気】>>-------\n"
         "1] エクスカリバー(6)  8000Gold\n2] 竜王の剣(5)　 　  10000Gold\n0] 店を出る\n"
         "--------------------------------\n"},
        {"4",
         "防具屋の若者：「大陸一の商品を取り揃えています。」\n\n------<<防具屋【瘴気】>>------\n"
         "1] 皇帝の鎧　　8000Gold\n2] 竜王の鎧　　9000Gold\n3] 皇帝の盾 　 4500Gold\n4] 竜王の盾  　5200Gold\n"
         "0] 店を出る\n------------------------------\n"},
        {"5",
         "道具屋のオバサン：「道具は最後のライフラインだよ。」\n\n----<<道具屋【招福払悪】>>----\n"
         "1] 天使の涙　　　　600Gold\n2] 気力の壷　　　　800Gold\n3] リターンリング　900Gold\n0] 店を出る\n"
         "------------------------------\n"},
        {"6",
         "クリスタル屋のお姉さん：「うちのクリスタルは強力よ。」\n\n-----<<クリスタル屋【豪快】>>-----\n"
         "1] 天魔閃光剣      15000Gold\n2] スピードアップ   5000Gold\n3] HPアップ         1500Gold\n"
         "0] 店を出る\n----------------------------------\n"},
        {"7",
         "宿屋の主人：「最高級のサービスを御用意しております。」\n\n----<<宿屋【慰安】>>----\n1] 泊まる　700Gold\n0] 店を出る\n"
         "------------------------\n"},
    };
    for (const Case& c : cases) {
        // Each shop is entered and left with "0", and the farewell's pause passes. The screen must
        // follow the hub directly, greeting first.
        Type(c.typed, "0", "", "13", "");
        TownMiria(g);
        std::string out = Out();
        EXPECT_NE(out.find(MiriaHub({kGalia}) + c.screen), std::string::npos) << c.typed << "\n" << out;
    }
}

TEST_F(Miria, TheHeavenFlashSwordIsSoldOnce) {
    g.state.Gold = 30000;
    // The first "1" buys the crystal for 15000. The second "1" gets the already-owned message
    // instead of a second charge.
    Type("6", "1", "", "1", "", "0", "", "13", "");
    TownMiria(g);
    std::string out = Out();
    EXPECT_EQ(g.state.Gold, 15000);
    // The crystal is placed in the bag rather than attached.
    EXPECT_EQ(g.state.CrystalStates[11], static_cast<int16_t>(CrystalState::InBag));
    EXPECT_NE(out.find("クリスタル屋のお姉さん：「もう【天魔閃光剣】を持ってるわよ。」 [▼]"), std::string::npos);
}

}  // namespace
}  // namespace lambert
