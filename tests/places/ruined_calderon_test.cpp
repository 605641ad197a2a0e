/*
 * Tests the ruined Calderon hub, VillageRuinedCalderon, at story progress 8: which menu numbers it
 * refuses, how CalderonEvents decides the extra roads, where each road leads, the two townspeople
 * whose talks open those roads, the 200-Gold inn, gold left unclamped, and saving on an empty
 * line.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/console_io.h"
#include "places/towns.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;
using testing::kQuit;

using testing::GameFixture;

// Builds the expected hub; road lines go between entry 4 and entry 7, and the default empty string
// leaves only the Paris road.
std::string RuinsHub(const std::string& roads = "") {
    return "-----【壊滅後のカルデロン市】------\n"
           "1] ステータスを見る\n"
           "2] 町の人の話を聞く\n"
           "3] 宿屋に行く\n"
           "4] パリスの関所に向かう\n" +
           roads +
           "7] ゲームを終了する\n"
           "0] ゲームをセーブする\n"
           "-----------------------------------\n" +
           kPrompt;
}

const std::string kTalkMenu =
    "-----------【町民との会話】-----------\n"
    "1] おしゃべりなタニアと話す\n"
    "2] 陽気なアンディと話す\n"
    "3] 武道家のマルクスと話す\n"
    "0] 町民との話はこのぐらいにしよう\n"
    "--------------------------------------\n" +
    kPrompt;

class RuinedCalderon : public GameFixture {
protected:
    RuinedCalderon() {
        g.state.StoryProgress = 8;
        g.state.Scene = static_cast<int16_t>(SceneId::Calderon);
    }
};

// With CalderonEvents at its fixture default, 5 and 6 are refused like 8, and each refusal's pause
// takes one "".
TEST_F(RuinedCalderon, OnlyTheParisRoadUntilTheTownspeopleHaveSpoken) {
    // The town's numbers for the shops and the hall are nothing here; 7 quits.
    Type("5", "", "6", "", "8", "", "7", "");
    VillageRuinedCalderon(g);
    EXPECT_EQ(Out(), RuinsHub() + kInvalid + RuinsHub() + kInvalid + RuinsHub() + kInvalid + RuinsHub() + kQuit);
    EXPECT_EQ(g.flags.QuitRequested, 1);
}

// The cases show 2 giving the Arles road, 3 the Daos road and 6 both; the value is only read here,
// and 7 then quits.
TEST_F(RuinedCalderon, EventsOfTheLivingCityCarryOver) {
    struct Case {
        int16_t Events;
        std::string Roads;
    } cases[] = {
        {2, "5] アルルの町に向かう\n"},
        {3, "6] ダオスの町に向かう\n"},
        {6, "5] アルルの町に向かう\n6] ダオスの町に向かう\n"},
    };
    for (const Case& c : cases) {
        g.state.CalderonEvents = c.Events;
        Type("7", "");
        VillageRuinedCalderon(g);
        EXPECT_EQ(Out(), RuinsHub(c.Roads) + kQuit) << c.Events;
    }
}

// Choosing 4 enters the Paris road from side 1, while 5 and 6 enter their roads from side 0. Scene
// is reset each pass because every choice clears it to 0, and the transcript is discarded.
TEST_F(RuinedCalderon, RoadsOut) {
    g.state.CalderonEvents = 6;
    struct Case {
        const char* Typed;
        RouteId Route;
        int Side;
    } cases[] = {
        {"4", RouteId::ParisCalderon, 1},
        {"5", RouteId::CalderonArles, 0},
        {"6", RouteId::CalderonDaos, 0},
    };
    for (const Case& c : cases) {
        g.state.Scene = static_cast<int16_t>(SceneId::Calderon);
        Type(c.Typed);
        VillageRuinedCalderon(g);
        Out();
        EXPECT_EQ(g.travel.Route, static_cast<int16_t>(c.Route)) << c.Typed;
        EXPECT_EQ(g.travel.RouteEntrySide, c.Side) << c.Typed;
        EXPECT_EQ(g.state.Scene, 0) << c.Typed;
    }
}

// Starting from no events, Tania's talk and then Andy's leave CalderonEvents at 6. The hub drawn
// on return already lists both roads; Marcus is never spoken to.
TEST_F(RuinedCalderon, TaniaAndAndyTellOfTheirPlansAndOpenTheRoads) {
    Type("2", "1", "", "2", "", "0", "7", "");
    VillageRuinedCalderon(g);
    EXPECT_EQ(Out(), RuinsHub() + kTalkMenu +
                         "タニア：\n"
                         " 「ここから南に行けば【アルルの町】があるわよ。\n"
                         "　 この町はもうおしまいね。私はアルルに行くつもりよ。」 [▼]\n\n" +
                         kTalkMenu +
                         "アンディ：\n"
                         " 「ここから西に行けば【ダオスの町】があるぜ。\n"
                         "　 こうなったらダオスに行って、一からやり直すしかないな。」 [▼]\n\n" +
                         kTalkMenu + RuinsHub("5] アルルの町に向かう\n6] ダオスの町に向かう\n") + kQuit);
    EXPECT_EQ(g.state.CalderonEvents, 6);
}

// Entering the inn takes no pause. With 199 gold the night is refused and gold and Hp stay as they
// were; with exactly 200 gold is spent to 0 and Hp refilled.
TEST_F(RuinedCalderon, TheInnCostsTwoHundredAndTheGoldIsNotClamped) {
    const std::string inn = "----<<宿屋【催眠誘発】>>----\n1] 泊まる　200Gold\n0] 店を出る\n----------------------------\n" + kPrompt;
    g.state.Gold = 199;
    g.state.Hp = 1;
    Type("3", "1", "", "0", "", "7", "");
    VillageRuinedCalderon(g);
    EXPECT_EQ(Out(), RuinsHub() + "宿屋の主人：「こんな状態だけど、休んでいくか？」\n\n" + inn +
                         "宿屋の主人：「旦那、金がたりませんよ。」 [▼]\n\n" + inn +
                         "宿屋の主人：「またの起こしをお待ちしてます。」 [▼]\n\n" + RuinsHub() + kQuit);
    EXPECT_EQ(g.state.Gold, 199);
    EXPECT_EQ(g.state.Hp, 1);

    g.state.Gold = 200;
    Type("3", "1", "", "0", "", "7", "");
    VillageRuinedCalderon(g);
    EXPECT_NE(Out().find("宿屋の主人：「ごゆっくりどうぞ。」 [▼]\n\n"), std::string::npos);
    EXPECT_EQ(g.state.Gold, 0);
    EXPECT_EQ(g.state.Hp, g.state.MaxHp);

    // No clamp at the top of a pass, unlike a town.
    for (int16_t gold : {int16_t{31000}, int16_t{-5}}) {
        // Only the hub is shown before quitting, so gold is compared after a pass with no
        // purchase.
        g.state.Gold = gold;
        Type("7", "");
        VillageRuinedCalderon(g);
        Out();
        EXPECT_EQ(g.state.Gold, gold);
    }
}

// The first "" saves, the second is the save message's pause, then 7 quits.
TEST_F(RuinedCalderon, AnEmptyLineSavesHere) {
    Type("", "", "7", "");
    VillageRuinedCalderon(g);
    EXPECT_EQ(Out(), RuinsHub() + "データを保存しました [▼]\n\n" + RuinsHub() + kQuit);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

}  // namespace
}  // namespace lambert
