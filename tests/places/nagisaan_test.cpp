/*
 * Tests of the town of Nagisaan. Its hub always lists the road back to Kirov. The Tenroukaku road
 * opens after Hanbei speaks and stays open through a save and load, and the Dwarf Cave road opens
 * from progress 13 on. Other tests cover Kanbei joining, each shop's stock and prices, the
 * nodachi's slot change and the inn. Hub and TalkMenu build the screens from the flags that decide
 * which lines appear.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/catalogue.h"
#include "core/console_io.h"
#include "core/main_loop.h"
#include "core/save.h"
#include "places/towns.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;

using testing::GameFixture;

// tenroukaku adds the 9] line and dwarfCave the 10] line; the 8] Kirov line and 11] quit are
// always present.
std::string Hub(bool tenroukaku, bool dwarfCave) {
    return std::string("---------【渚庵の町】----------\n"
                       " 1] ステータスを見る\n"
                       " 2] 町の人の話を聞く\n"
                       " 3] 武器屋に行く\n"
                       " 4] 防具屋に行く\n"
                       " 5] 道具屋に行く\n"
                       " 6] クリスタル屋に行く\n"
                       " 7] 宿屋に行く\n"
                       " 8] キーロフの関所に向かう\n") +
           (tenroukaku ? " 9] 天楼閣市に向かう\n" : "") + (dwarfCave ? "10] ドワーフの洞窟に向かう\n" : "") +
           "11] ゲームを終了する\n"
           " 0] ゲームをセーブする\n"
           "-------------------------------\n" +
           kPrompt;
}

std::string TalkMenu(bool kanbei) {
    return std::string("-----------【町民との会話】-----------\n"
                       "1] 百姓の権兵衛と話す\n"
                       "2] 地方役人の半兵衛と話す\n") +
           (kanbei ? "3] 商人の官兵衛と話す\n" : "") +
           "0] 町民との話はこのぐらいにしよう\n"
           "--------------------------------------\n" +
           kPrompt;
}

class Nagisaan : public GameFixture {
protected:
    Nagisaan() {
        g.state.StoryProgress = static_cast<int16_t>(StoryStage::GaiaAllied);
        g.state.Scene = static_cast<int16_t>(SceneId::Nagisaan);
    }
};

TEST_F(Nagisaan, ANewArrivalHasOnlyTheRoadBackAndRoadsNotOpenAreRefused) {
    // The scene table maps id 26 to TownNagisaan.
    EXPECT_EQ(FindSceneFunction(g, 26), &TownNagisaan);
    // Closed roads 9 and 10 are refused with a pause each. "8" leaves on the Kirov–Nagisaan road
    // from end B and sets LeaveScene.
    Type("9", "", "10", "", "8");
    TownNagisaan(g);
    EXPECT_EQ(Out(), Hub(false, false) + kInvalid + Hub(false, false) + kInvalid + Hub(false, false));
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::KirovNagisaan));
    EXPECT_EQ(g.travel.RouteEntrySide, static_cast<int16_t>(RouteEnd::B));
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.flags.LeaveScene, 1);
}

TEST_F(Nagisaan, HanbeiOpensTheRoadToTenroukakuForGoodEvenAfterALoad) {
    const std::string hanbei =
        "半兵衛：\n"
        " 「この町の北には【天楼閣市】という大きな都市があります。\n"
        "　 私はそこから、この町に遣わされた役人なのです。」 [▼]\n\n";
    // Hanbei is heard twice, each time with a pause. The first "0" returns to a hub that now lists
    // Tenroukaku, the second "0" saves and the empty line passes its message, and "11" with ""
    // quits.
    Type("2", "2", "", "2", "", "0", "0", "", "11", "");
    TownNagisaan(g);
    EXPECT_EQ(Out(), Hub(false, false) + TalkMenu(true) + hanbei + TalkMenu(true) + hanbei + TalkMenu(true) +
                         Hub(true, false) + "データを保存しました [▼]\n\n" + Hub(true, false) +
                         "お疲れ様でした。 [▼]\n");
    EXPECT_EQ(g.state.NagisaanEvents, 2) << "a second talk changes nothing";

    // Resetting the state and loading shows the road was stored in the save. Clearing the flags
    // keeps the first run's quit from carrying into the second call.
    g.state = GameState{};
    ASSERT_EQ(LoadGame(g), 0);
    g.flags = LoopFlags{};
    Type("9");
    TownNagisaan(g);
    EXPECT_EQ(Out(), Hub(true, false));
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::NagisaanTenroukaku));
    EXPECT_EQ(g.travel.RouteEntrySide, static_cast<int16_t>(RouteEnd::A));
}

TEST_F(Nagisaan, TheRoadToTheDwarfCaveOpensAtProgressThirteen) {
    struct Case {
        int progress;
        bool open;
    } cases[] = {{12, false}, {13, true}, {14, true}, {16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        g.state.StoryProgress = static_cast<int16_t>(c.progress);
        // Route is cleared so a closed case can be checked to have set no route at all.
        g.travel.Route = 0;
        if (c.open) {
            Type("10");
        } else {
            // When the road is closed, "10" is refused and the test quits instead.
            Type("10", "", "11", "");
        }
        TownNagisaan(g);
        std::string out = Out();
        EXPECT_TRUE(out.starts_with(Hub(false, c.open)));
        // The refusal text appears exactly when the road is closed.
        EXPECT_EQ(out.find(kInvalid) == std::string::npos, c.open);
        EXPECT_EQ(g.travel.Route, c.open ? static_cast<int16_t>(RouteId::NagisaanDwarfCave) : 0);
        if (c.open) {
            EXPECT_EQ(g.travel.RouteEntrySide, static_cast<int16_t>(RouteEnd::A));
        }
    }
}

TEST_F(Nagisaan, KanbeiJoinsAtOnceAndOnlyOnce) {
    g.state.ArmyTroops = 12000;
    g.state.CompanionCount = 9;
    // Kanbei joins on the first talk: one pause for his speech and one for the recruit line.
    // Typing "3" in the shortened menu is then refused.
    Type("2", "3", "", "", "3", "", "0", "11", "");
    TownNagisaan(g);
    EXPECT_EQ(Out(), Hub(false, false) + TalkMenu(true) +
                         "官兵衛：\n"
                         " 「おや、あなたは解放軍のランベルトさんではありませんか？\n"
                         "　 ぜひ解放軍とも商売をさせてください。私も仲間に加えていただけませんか？」 [▼]\n\n\n"
                         "【官兵衛が仲間になった】 [▼]\n\n\n" +
                         TalkMenu(false) + kInvalid + TalkMenu(false) + Hub(false, false) + "お疲れ様でした。 [▼]\n");
    EXPECT_EQ(g.state.KanbeiJoined, 1);
    // Kanbei adds 500 troops to the 12000 and one companion to the 9.
    EXPECT_EQ(g.state.ArmyTroops, 12500);
    EXPECT_EQ(g.state.CompanionCount, 10);
}

TEST_F(Nagisaan, ShopsSellTheirOwnStock) {
    const GameState fresh;
    struct Case {
        const char* shop;
        const char* offer;
        // field is a pointer to the GameState member that the purchase must set, so one loop
        // checks weapons, armor, shields and items.
        int16_t GameState::*field;
        int value;
        int price;
        // tradeIn is the fresh state's trade-in for the slot being replaced, and 0 for items.
        int tradeIn;
    } cases[] = {
        {"3", "1", &GameState::Weapon, static_cast<int>(WeaponId::Nodachi), 5200, fresh.WeaponTradeIn},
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
        // Each case starts from a fresh state with 10000 gold and none of the three items.
        g.state = fresh;
        g.state.Gold = 10000;
        g.state.HasAngelTear = g.state.HasSpiritPot = g.state.HasReturnRing = 0;
        // Equipment asks for a "1" confirmation before the pause, while items are bought without a
        // confirmation step.
        if (c.tradeIn != 0) {
            Type(c.shop, c.offer, "1", "", "0", "", "11", "");
        } else {
            Type(c.shop, c.offer, "", "0", "", "11", "");
        }
        TownNagisaan(g);
        Out();
        EXPECT_EQ(g.state.*(c.field), c.value);
        // For example, the nodachi at 5200 leaves 10000 − 5200 plus the fresh weapon's trade-in.
        EXPECT_EQ(g.state.Gold, 10000 - c.price + c.tradeIn);
    }

    struct CrystalCase {
        const char* offer;
        CrystalId crystal;
        int price;
    } crystals[] = {{"1", CrystalId::LightningSpeed, 10000}, {"2", CrystalId::SpeedUp, 5000}, {"3", CrystalId::WpUp, 1500}};
    for (const CrystalCase& c : crystals) {
        SCOPED_TRACE(c.offer);
        // Only the gold is reset between crystal cases, so the crystals bought earlier stay in the
        // state.
        g.state.Gold = 10000;
        Type("6", c.offer, "", "0", "", "11", "");
        TownNagisaan(g);
        Out();
        // CrystalStates is indexed by crystal id minus 1, and a bought crystal's state is 1.
        EXPECT_EQ(g.state.CrystalStates[static_cast<int>(c.crystal) - 1], 1);
        EXPECT_EQ(g.state.Gold, 10000 - c.price);
    }
}

TEST_F(Nagisaan, TheNodachiGivesFiveSlotsAndTakesTheCrystalsOff) {
    // 5200 gold is exactly the nodachi's price, and the state starts with one weapon slot holding
    // Heal attached and enabled.
    g.state.Gold = 5200;
    g.state.WeaponSlotCount = 1;
    g.state.CrystalSlots[0] = static_cast<int16_t>(CrystalId::Heal);
    g.state.CrystalStates[static_cast<int>(CrystalId::Heal) - 1] = static_cast<int16_t>(CrystalState::Attached);
    g.state.HealEnabled = 1;
    Type("3", "1", "1", "", "0", "", "11", "");
    TownNagisaan(g);
    std::string out = Out();
    EXPECT_NE(out.find("武器屋のオヤジ：「うちは刀専門だよ。」\n\n------<<武器屋【猛者】>>------\n"
                       "1] 野太刀(5)   　5200Gold\n2] 天の村雲(4)　 6000Gold\n"),
              std::string::npos);
    EXPECT_EQ(g.state.Weapon, static_cast<int16_t>(WeaponId::Nodachi));
    EXPECT_EQ(g.state.WeaponAttack, 84);
    // The stored trade-in becomes 2600, half of the 5200 price.
    EXPECT_EQ(g.state.WeaponTradeIn, 2600);
    EXPECT_EQ(g.state.WeaponSlotCount, 5);
    // Raising the slots to 5 empties the old slot, returns Heal to the bag and turns HealEnabled
    // off.
    EXPECT_EQ(g.state.CrystalSlots[0], 0);
    EXPECT_EQ(g.state.CrystalStates[static_cast<int>(CrystalId::Heal) - 1], static_cast<int16_t>(CrystalState::InBag));
    EXPECT_EQ(g.state.HealEnabled, 0);
}

TEST_F(Nagisaan, TheInnCostsSixHundred) {
    // 600 gold pays for exactly one night, and Hp 1 shows the stay restores Hp to MaxHp.
    g.state.Gold = 600;
    g.state.Hp = 1;
    Type("7", "1", "", "0", "", "11", "");
    TownNagisaan(g);
    const std::string menu = "----<<宿屋【松竹梅】>>----\n1] 泊まる　600Gold\n0] 店を出る\n--------------------------\n" + kPrompt;
    EXPECT_NE(Out().find("宿屋の主人：「うちは温泉が自慢なんです。」\n\n" + menu), std::string::npos);
    EXPECT_EQ(g.state.Gold, 0);
    EXPECT_EQ(g.state.Hp, g.state.MaxHp);
}

}  // namespace
}  // namespace lambert
