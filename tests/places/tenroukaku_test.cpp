/*
 * Tests of the Tenroukaku town screen. Its hub is one fixed literal with no conditional lines, and
 * quit is number 10. The fixture starts at the MayorKidnapped stage in the Tenroukaku scene. The
 * tests cover the road to Nagisaan, residents whose talk changes nothing, the city hall by
 * progress (including the stage that ends the town), the shops' stock and prices, the Masamune's
 * removal of crystal slots, and the inn refusing 599 Gold. Shop tests use a pointer to member, so
 * one loop checks weapons, armor, shields and items.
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

// Quit is 10 here, so 11 is refused like any other unused number.
const std::string kHub =
    "---------【天楼閣市】----------\n"
    " 1] ステータスを見る\n"
    " 2] 町の人の話を聞く\n"
    " 3] 武器屋に行く\n"
    " 4] 防具屋に行く\n"
    " 5] 道具屋に行く\n"
    " 6] クリスタル屋に行く\n"
    " 7] 宿屋に行く\n"
    " 8] 天楼閣市館に向かう\n"
    " 9] 渚庵の町に向かう\n"
    "10] ゲームを終了する\n"
    " 0] ゲームをセーブする\n"
    "-------------------------------\n" +
    kPrompt;

class Tenroukaku : public GameFixture {
protected:
    Tenroukaku() {
        g.state.StoryProgress = static_cast<int16_t>(StoryStage::MayorKidnapped);
        g.state.Scene = static_cast<int16_t>(SceneId::Tenroukaku);
    }
};

TEST_F(Tenroukaku, TheHubAndTheRoadBackToNagisaan) {
    // Scene number 28 is run by TownTenroukaku.
    EXPECT_EQ(FindSceneFunction(g, 28), &TownTenroukaku);
    // 11 and -1 are refused, and 9 takes the road, ending the call with no quit.
    Type("11", "", "-1", "", "9");
    TownTenroukaku(g);
    EXPECT_EQ(Out(), kHub + kInvalid + kHub + kInvalid + kHub);
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::NagisaanTenroukaku));
    EXPECT_EQ(g.travel.RouteEntrySide, static_cast<int16_t>(RouteEnd::B));
    EXPECT_EQ(g.state.Scene, 0);
}

TEST_F(Tenroukaku, TheThreeTownspeopleOnlyTalk) {
    const std::string menu =
        "-----------【町民との会話】-----------\n"
        "1] 用心棒の平蔵と話す\n"
        "2] 大富豪の竜之心と話す\n"
        "3] 国学者の紀家と話す\n"
        "0] 町民との話はこのぐらいにしよう\n"
        "--------------------------------------\n" +
        kPrompt;
    // Copied so the checks below can show that talking changes no story state.
    const GameState before = g.state;
    // 4 gets the common invalid text. 0 leaves the talk menu and 10 quits.
    Type("2", "1", "", "2", "", "3", "", "4", "", "0", "10", "");
    TownTenroukaku(g);
    EXPECT_EQ(Out(), kHub + menu + "平蔵：\n 「悪いな。俺にはもう雇い主がいるんだ。」 [▼]\n\n" + menu +
                         "竜之心：\n 「この世にわしほどの金持ちはおらんじゃろう。ふぉっふぉっふぉっ。」 [▼]\n\n" + menu +
                         "紀家：\n"
                         " 「この地の文化は他の地方とは少々異なり、独自の発展を遂げてきました。\n"
                         "　 それを研究するのが私の仕事です。」 [▼]\n\n" +
                         menu + kInvalid + menu + kHub + kQuit);
    EXPECT_EQ(g.state.StoryProgress, before.StoryProgress);
    EXPECT_EQ(g.state.NagisaanEvents, before.NagisaanEvents);
}

// The city hall only speaks at 13 and from 15 on, and the hub comes back; at 14 it ends the town.
TEST_F(Tenroukaku, TheCityHallReturnsToTheHubUnlessTheChapterEnds) {
    struct Case {
        int progress;
        const char* line;
    } cases[] = {
        {13, "雪舟斎：\n 「ランベルト殿、市長の救出をどうかよろしくお願いいたします。」 [▼]\n\n"},
        {15, "惣流：\n 「共に帝国と戦いましょう。」 [▼]\n\n"},
        {16, "惣流：\n 「共に帝国と戦いましょう。」 [▼]\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        g.state.StoryProgress = static_cast<int16_t>(c.progress);
        // Visit the hall, dismiss its line, then quit from the hub that returns.
        Type("8", "", "10", "");
        TownTenroukaku(g);
        EXPECT_EQ(Out(), kHub + c.line + kHub + kQuit);
        EXPECT_EQ(g.state.StoryProgress, c.progress);
    }

    // Earlier passes ended with a quit, so the flag is cleared before checking that this one does
    // not set it.
    g.state.StoryProgress = static_cast<int16_t>(StoryStage::MayorRescued);
    g.flags.QuitRequested = 0;
    Type("8");
    console.AddInput(std::string(60, '\n'));  // every pause of the alliance
    TownTenroukaku(g);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("【虎龍門の通行証】を手に入れた [▼]\n\n\n")) << out.substr(out.size() - 100);
    // The search starts just past the first hub, so any second hub would be found.
    EXPECT_EQ(out.find(kHub, kHub.size()), std::string::npos) << "the hub is not shown again";
    // The town ends by moving to the rebel base through LeaveScene, not by quitting.
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::RebelBase));
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.QuitRequested, 0);
}

TEST_F(Tenroukaku, ShopsSellTheirOwnStock) {
    // A default GameState, whose trade-in values are the ones refunded when old gear is replaced.
    const GameState fresh;
    struct Case {
        const char* shop;
        const char* offer;
        // Pointer to the GameState field each purchase should set, so weapons, armor, shields and
        // items share one loop.
        int16_t GameState::*field;
        int value;
        int price;
        int tradeIn;
    } cases[] = {
        {"3", "1", &GameState::Weapon, static_cast<int>(WeaponId::Masamune), 5500, fresh.WeaponTradeIn},
        {"3", "2", &GameState::Weapon, static_cast<int>(WeaponId::AmeNoMurakumo), 6000, fresh.WeaponTradeIn},
        {"4", "1", &GameState::Armor, static_cast<int>(ArmorId::AkamatsuArmor), 5500, fresh.ArmorTradeIn},
        {"4", "2", &GameState::Armor, static_cast<int>(ArmorId::KisaragiArmor), 6500, fresh.ArmorTradeIn},
        {"4", "3", &GameState::Shield, static_cast<int>(ShieldId::DragonGauntlet), 3300, fresh.ShieldTradeIn},
        {"4", "4", &GameState::Shield, static_cast<int>(ShieldId::GenjiGauntlet), 3800, fresh.ShieldTradeIn},
        {"5", "1", &GameState::HasAngelTear, 1, 500, 0},
        {"5", "2", &GameState::HasSpiritPot, 1, 700, 0},
        {"5", "3", &GameState::HasReturnRing, 1, 800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shop) + c.offer);
        g.state = fresh;
        g.state.Gold = 10000;
        // The items are cleared first, so a purchase shows as a change from 0 to 1.
        g.state.HasAngelTear = g.state.HasSpiritPot = g.state.HasReturnRing = 0;
        // Gear asks one more question, answered with 1. Items go straight to a pause.
        if (c.tradeIn != 0) {
            Type(c.shop, c.offer, "1", "", "0", "", "10", "");
        } else {
            Type(c.shop, c.offer, "", "0", "", "10", "");
        }
        TownTenroukaku(g);
        Out();
        EXPECT_EQ(g.state.*(c.field), c.value);
        // For example the Masamune leaves 10000 - 5500 + the default weapon trade-in.
        EXPECT_EQ(g.state.Gold, 10000 - c.price + c.tradeIn);
    }

    struct CrystalCase {
        const char* offer;
        CrystalId crystal;
        int price;
    } crystals[] = {{"1", CrystalId::LightningSpeed, 10000}, {"2", CrystalId::SpeedUp, 5000}, {"3", CrystalId::WpUp, 1500}};
    // Only gold is reset between crystal purchases, so earlier crystals stay owned.
    for (const CrystalCase& c : crystals) {
        SCOPED_TRACE(c.offer);
        g.state.Gold = 10000;
        Type("6", c.offer, "", "0", "", "10", "");
        TownTenroukaku(g);
        Out();
        // CrystalStates is indexed by crystal id minus 1.
        EXPECT_EQ(g.state.CrystalStates[static_cast<int>(c.crystal) - 1], 1);
        EXPECT_EQ(g.state.Gold, 10000 - c.price);
    }
}

TEST_F(Tenroukaku, TheMasamuneHasNoSlotsSoEveryCrystalGoesBackToTheBag) {
    g.state.Gold = 5500;
    g.state.WeaponSlotCount = 2;
    g.state.CrystalSlots[0] = static_cast<int16_t>(CrystalId::Heal);
    g.state.CrystalSlots[1] = static_cast<int16_t>(CrystalId::Scope);
    g.state.CrystalStates[static_cast<int>(CrystalId::Heal) - 1] = static_cast<int16_t>(CrystalState::Attached);
    g.state.CrystalStates[static_cast<int>(CrystalId::Scope) - 1] = static_cast<int16_t>(CrystalState::Attached);
    g.state.HealEnabled = 1;
    g.state.ScopeEnabled = 1;
    Type("3", "1", "1", "", "0", "", "10", "");
    TownTenroukaku(g);
    // The number in brackets after each blade matches its slot count: 0 for the Masamune.
    EXPECT_NE(Out().find("武器屋のオヤジ：「うちは他では売ってない刀を売ってるよ。」\n\n------<<武器屋【軍神】>>------\n"
                         "1] 正宗(0)   　　5500Gold\n2] 天の村雲(4)　 6000Gold\n"),
              std::string::npos);
    EXPECT_EQ(g.state.Weapon, static_cast<int16_t>(WeaponId::Masamune));
    EXPECT_EQ(g.state.WeaponAttack, 140);
    // The trade-in is half the price: 5500 / 2 = 2750.
    EXPECT_EQ(g.state.WeaponTradeIn, 2750);
    EXPECT_EQ(g.state.WeaponSlotCount, 0);
    // With no slots, every attached crystal leaves its slot, returns to the bag, and its enabled
    // flag is cleared.
    EXPECT_EQ(g.state.CrystalSlots[0], 0);
    EXPECT_EQ(g.state.CrystalSlots[1], 0);
    EXPECT_EQ(g.state.CrystalStates[static_cast<int>(CrystalId::Heal) - 1], static_cast<int16_t>(CrystalState::InBag));
    EXPECT_EQ(g.state.CrystalStates[static_cast<int>(CrystalId::Scope) - 1], static_cast<int16_t>(CrystalState::InBag));
    EXPECT_EQ(g.state.HealEnabled, 0);
    EXPECT_EQ(g.state.ScopeEnabled, 0);
}

TEST_F(Tenroukaku, TheInnClosesWithTwentyFourHyphens) {
    // One Gold short of the 600 price.
    g.state.Gold = 599;
    Type("7", "1", "", "0", "", "10", "");
    TownTenroukaku(g);
    const std::string menu =
        "----<<宿屋【富士】>>----\n1] 泊まる　600Gold\n0] 店を出る\n------------------------\n" + kPrompt;
    EXPECT_NE(Out().find("宿屋の主人：「最高級の部屋を御用意しております。」\n\n" + menu +
                         "宿屋の主人：「旦那、金がたりませんよ。」 [▼]\n\n" + menu),
              std::string::npos);
    // A refused stay leaves the gold untouched.
    EXPECT_EQ(g.state.Gold, 599);
}

}  // namespace
}  // namespace lambert
