/*
 * Checks the Calderon city screen: its inn and hall, resident talks that unlock roads, マルクス's
 * recruitment, the shops, and how scene dispatch picks the city or its ruins by story progress.
 * CalderonHub and TalkMenu rebuild the expected screens, and the inn strings are joined into exact
 * transcripts. Each scripted answer feeds one prompt or pause, in order. Several tests loop over
 * case tables and reset only the fields each case depends on.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/catalogue.h"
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

std::string CalderonHub(const std::string& roads = "") {
    return "--------【カルデロン市】---------\n"
           " 1] ステータスを見る\n"
           " 2] 町の人の話を聞く\n"
           " 3] 武器屋に行く\n"
           " 4] 防具屋に行く\n"
           " 5] 道具屋に行く\n"
           " 6] クリスタル屋に行く\n"
           " 7] 宿屋に行く\n"
           " 8] カルデロン市館に行く\n"
           " 9] パリスの関所に向かう\n" +
           roads +
           "12] ゲームを終了する\n"
           " 0] ゲームをセーブする\n"
           "---------------------------------\n" +
           kPrompt;
}

std::string TalkMenu(bool marcus = true) {
    return std::string("-----------【町民との会話】-----------\n"
                       "1] おしゃべりなタニアと話す\n"
                       "2] 陽気なアンディと話す\n") +
           (marcus ? "3] 武道家のマルクスと話す\n" : "") +
           "0] 町民との話はこのぐらいにしよう\n"
           "--------------------------------------\n" +
           kPrompt;
}

const std::string kInnGreeting = "宿屋の主人：「ゆっくり体を休めて、旅に備えてください。」\n\n";
const std::string kInnMenu = "----<<宿屋【催眠誘発】>>----\n1] 泊まる　200Gold\n0] 店を出る\n----------------------------\n" + kPrompt;
const std::string kInnLeave = "宿屋の主人：「またの起こしをお待ちしてます。」 [▼]\n\n";
// The innkeeper's speech and the next-day banner each end in a pause, so a free night takes two
// empty answers.
const std::string kFreeNight =
    "宿屋の主人：\n"
    " 「ランベルトさんだな。市長から話しは聞いてるよ。\n"
    "　 今夜はゆっくり休んでいきな。」 [▼]\n\n\n"
    "【翌日】 [▼]\n\n\n";

class Calderon : public GameFixture {
protected:
    Calderon() {
        g.state.StoryProgress = 5;
        g.state.Scene = static_cast<int16_t>(SceneId::Calderon);
    }
};

TEST_F(Calderon, FreeNightAtProgressSixThenTheInnAsksForGold) {
    // At progress 6 the first inn visit is free and moves progress to 7. The second visit then
    // charges 200 Gold, which 0 Gold cannot pay, and Gold stays at 0.
    g.state.StoryProgress = 6;
    g.state.Gold = 0;
    g.state.Hp = 1;
    g.state.Wp = 0;
    Type("7", "", "",          // the free night
         "7", "1", "", "0", "",  // the next day the inn wants 200 Gold
         "12", "");
    TownCalderon(g);
    EXPECT_EQ(Out(), CalderonHub() + kFreeNight + CalderonHub() + kInnGreeting + kInnMenu +
                         "宿屋の主人：「旦那、金がたりませんよ。」 [▼]\n\n" + kInnMenu + kInnLeave + CalderonHub() + kQuit);
    EXPECT_EQ(g.state.StoryProgress, 7);
    EXPECT_EQ(g.state.Gold, 0);
    EXPECT_EQ(g.state.Hp, g.state.MaxHp);
    EXPECT_EQ(g.state.Wp, g.state.MaxWp);
}

TEST_F(Calderon, BeforeTheMeetingTheHallIsSilentAndTheInnIsTheUsualOne) {
    g.state.StoryProgress = 4;
    g.state.Gold = 250;
    g.state.Hp = 1;
    // At progress 4, typing 8 for the hall prints nothing and the hub is shown again. The inn then
    // charges its usual 200, taking 250 to 50 and filling Hp.
    Type("8", "7", "1", "", "0", "", "12", "");
    TownCalderon(g);
    EXPECT_EQ(Out(), CalderonHub() + CalderonHub() + kInnGreeting + kInnMenu + "宿屋の主人：「ごゆっくりどうぞ。」 [▼]\n\n" +
                         kInnMenu + kInnLeave + CalderonHub() + kQuit);
    EXPECT_EQ(g.state.Gold, 50);
    EXPECT_EQ(g.state.Hp, g.state.MaxHp);
    EXPECT_EQ(g.state.StoryProgress, 4);
}

TEST_F(Calderon, TaniaAndAndyOpenTheirRoads) {
    const std::string tania =
        "タニア：\n"
        " 「ここから南に行けば【アルルの町】があるわよ。\n"
        "　 私の生まれ故郷なの。あなたも一度行ってみるといいわ。」 [▼]\n\n";
    const std::string andy = "アンディ：\n 「ここから西に行けば【ダオスの町】があるぜ。」 [▼]\n\n";
    Type("2", "2", "", "0", "2", "1", "", "0", "10");
    TownCalderon(g);
    EXPECT_EQ(Out(), CalderonHub() + TalkMenu() + andy + TalkMenu() + CalderonHub("11] ダオスの町に向かう\n") + TalkMenu() +
                         tania + TalkMenu() + CalderonHub("10] アルルの町に向かう\n11] ダオスの町に向かう\n"));
    EXPECT_EQ(g.state.CalderonEvents, 6);
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::CalderonArles));
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
    EXPECT_EQ(g.state.Scene, 0);
}

// マルクス's recruit is the same in the city and in its ruins.
TEST_F(Calderon, MarcusJoinsFromLevelFifteenInTheCityAndInTheRuins) {
    const std::string ask = "ランベルト：\n 「あなた、強そうですね。革命軍に入ってもらえませんか？」 [▼]\n\n";
    const std::string refuse =
        "マルクス：\n"
        " 「おぬし、まだまだ修行が足りんようだな。\n"
        "　 もう少しLVを上げて来い。話しはそれからだ。」 [▼]\n\n";
    const std::string accept =
        "マルクス：\n 「ふむ。おぬしも相当腕が立つようだな。いいだろう。革命軍に入ろう。」 [▼]\n\n"
        "【マルクスが仲間になった】 [▼]\n\n\n";
    struct Case {
        // Place picks the city or the ruins screen. Quit is the number that ends that screen: 12
        // in the city and 7 in the ruins.
        void (*Place)(Game&);
        int Progress;
        const char* Quit;
        int Level;
        bool Joins;
    } cases[] = {
        {TownCalderon, 5, "12", 14, false},
        {TownCalderon, 7, "12", 15, true},
        {VillageRuinedCalderon, 8, "7", 14, false},
        {VillageRuinedCalderon, 9, "7", 30, true},
    };
    // The level limit is tested on both sides. Level 14 is refused in the city and in the ruins;
    // level 15 joins in the city and level 30 in the ruins.
    for (const Case& c : cases) {
        g.state.StoryProgress = static_cast<int16_t>(c.Progress);
        g.state.Lv = static_cast<int16_t>(c.Level);
        g.state.MarcusJoined = 0;
        g.state.ArmyTroops = 2000;
        g.state.CompanionCount = 4;
        // Asked, then 3 once more: after a join it is an invalid number.
        if (c.Joins)
            Type("2", "3", "", "", "", "3", "", "0", c.Quit, "");  // three pauses, then the invalid text's
        else
            Type("2", "3", "", "", "3", "", "", "0", c.Quit, "");
        c.Place(g);
        std::string out = Out();
        if (c.Joins) {
            EXPECT_NE(out.find(TalkMenu() + ask + accept + TalkMenu(false) + kInvalid + TalkMenu(false)), std::string::npos)
                << c.Level;
            EXPECT_EQ(g.state.MarcusJoined, 1);
            EXPECT_EQ(g.state.ArmyTroops, 3500);
            EXPECT_EQ(g.state.CompanionCount, 5);
        } else {
            EXPECT_NE(out.find(TalkMenu() + ask + refuse + TalkMenu() + ask + refuse + TalkMenu()), std::string::npos)
                << c.Level;
            EXPECT_EQ(g.state.MarcusJoined, 0);
            EXPECT_EQ(g.state.ArmyTroops, 2000);
            EXPECT_EQ(g.state.CompanionCount, 4);
        }
    }
}

TEST_F(Calderon, ARoadNotToldOfIsRefused) {
    g.state.CalderonEvents = 3;  // only アンディ has spoken
    // 10 is refused with the invalid text and a pause because タニア has not spoken. 11 then leaves
    // at once for Daos, entering at side 0.
    Type("10", "", "11");
    TownCalderon(g);
    EXPECT_EQ(Out(), CalderonHub("11] ダオスの町に向かう\n") + kInvalid + CalderonHub("11] ダオスの町に向かう\n"));
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::CalderonDaos));
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
}

TEST_F(Calderon, TheParisRoadEntersAtItsCityEnd) {
    // Typing 9 takes the Paris road at side 1, the other end from the roads this city's residents
    // open.
    Type("9");
    TownCalderon(g);
    EXPECT_EQ(Out(), CalderonHub());
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::ParisCalderon));
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.state.Scene, 0);
}

TEST_F(Calderon, ShopsSellTheirOwnStock) {
    // Each offer bought with a new game's gear (its trade-in counts) and no item held.
    const GameState fresh;
    // Field points at the stat each offer sets, so one table covers weapons, armor, shields and
    // items. TradeIn is what the fresh gear being replaced returns.
    struct Case {
        const char* Shop;
        const char* Offer;
        int16_t GameState::*Field;
        int Value;
        int Price;
        int TradeIn;
    } cases[] = {
        {"3", "1", &GameState::WeaponAttack, 32, 800, fresh.WeaponTradeIn},
        {"3", "2", &GameState::WeaponAttack, 40, 1000, fresh.WeaponTradeIn},
        {"4", "1", &GameState::ArmorDefense, 20, 650, fresh.ArmorTradeIn},
        {"4", "2", &GameState::ArmorDefense, 23, 900, fresh.ArmorTradeIn},
        {"4", "3", &GameState::ShieldDefense, 12, 500, fresh.ShieldTradeIn},
        {"4", "4", &GameState::ShieldDefense, 13, 600, fresh.ShieldTradeIn},
        {"5", "1", &GameState::HasAngelTear, 1, 150, 0},
        {"5", "2", &GameState::HasSpiritPot, 1, 200, 0},
        {"5", "3", &GameState::HasReturnRing, 1, 300, 0},
    };
    for (const Case& c : cases) {
        // Resetting to a fresh state gives every offer the new game's gear, so the trade-in term
        // is known. For example, the first weapon leaves 5000 - 800 + fresh.WeaponTradeIn.
        g.state = fresh;
        g.state.StoryProgress = 5;
        g.state.Gold = 5000;
        g.state.HasAngelTear = g.state.HasSpiritPot = g.state.HasReturnRing = 0;
        // Gear purchases take one more answer, 1, before the purchase pause. Items with no
        // trade-in skip it.
        if (c.TradeIn != 0)
            Type(c.Shop, c.Offer, "1", "", "0", "", "12", "");
        else
            Type(c.Shop, c.Offer, "", "0", "", "12", "");
        TownCalderon(g);
        Out();
        EXPECT_EQ(g.state.*(c.Field), c.Value) << c.Shop << c.Offer;
        EXPECT_EQ(g.state.Gold, 5000 - c.Price + c.TradeIn) << c.Shop << c.Offer;
    }
}

TEST_F(Calderon, CrystalShopStock) {
    struct Case {
        const char* Offer;
        CrystalId Crystal;
        int Price;
    } cases[] = {{"1", CrystalId::ElementalChange, 800}, {"2", CrystalId::HpUp, 1500}, {"3", CrystalId::WpUp, 1500}};
    for (const Case& c : cases) {
        g.state.Gold = 2000;
        Type("6", c.Offer, "", "0", "", "12", "");
        TownCalderon(g);
        Out();
        // CrystalStates is indexed by crystal id minus one. Gold is set again for each case, while
        // crystals bought in earlier cases stay set; each check looks only at its own crystal.
        EXPECT_EQ(g.state.CrystalStates[static_cast<int>(c.Crystal) - 1], 1) << c.Offer;
        EXPECT_EQ(g.state.Gold, 2000 - c.Price) << c.Offer;
    }
}

TEST_F(Calderon, SceneNineRunsTheCityUpToProgressSevenAndTheRuinsAfter) {
    struct Case {
        int Progress;
        const char* Banner;
        const char* Quit;
    } cases[] = {
        {5, "--------【カルデロン市】---------\n", "12"},
        {7, "--------【カルデロン市】---------\n", "12"},
        {8, "-----【壊滅後のカルデロン市】------\n", "7"},
        {15, "-----【壊滅後のカルデロン市】------\n", "7"},
    };
    for (const Case& c : cases) {
        // Progress 7 still runs the city and progress 8 already runs the ruins. Each screen is
        // quit through its own number.
        g.state.StoryProgress = static_cast<int16_t>(c.Progress);
        g.state.Scene = static_cast<int16_t>(SceneId::Calderon);
        Type(c.Quit, "");
        EXPECT_TRUE(DispatchScene(g)) << c.Progress;
        std::string out = Out();
        EXPECT_TRUE(out.starts_with(c.Banner)) << c.Progress;
        EXPECT_TRUE(out.ends_with(kQuit)) << c.Progress;
        EXPECT_EQ(g.flags.QuitRequested, 1);
        // The quit flag is cleared so the next case's dispatch does not start with it already set.
        g.flags.QuitRequested = 0;
    }
}

}  // namespace
}  // namespace lambert
