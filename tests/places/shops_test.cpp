/*
 * Tests the shared shop routines RunArmorShop, RunWeaponShop, RunItemShop, RunCrystalShop and
 * RunInn, each given a ShopDef of greeting, banner, offer table and footer. The local offer tables
 * pair a menu line with goods and a price, so the expected menus come from Menu while the keepers'
 * lines are fixed in the shop code. The tests trace trade-in arithmetic, the money check, the
 * confirmation loop, items and crystals already owned, the inn, and each keeper's answer to
 * unlisted numbers.
 */
#include "places/shops.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;

using testing::GameFixture;

// Prices are chosen so the gold arithmetic in each test can be traced by hand.
constexpr ShopOffer kWeapons[] = {
    {"1] 長剣\n", Goods(WeaponId::LongSword), 100},
    {"2] 斧\n", Goods(WeaponId::BattleAxe), 200},
};
constexpr ShopOffer kArmors[] = {
    {"1] 鋼鎧\n", Goods(ArmorId::SteelArmor), 150},
    {"2] 鉄鎧\n", Goods(ArmorId::IronArmor), 280},
    {"3] 鋼盾\n", Goods(ShieldId::SteelShield), 80},
    {"4] 鉄盾\n", Goods(ShieldId::IronShield), 150},
    {"5] 大地\n", Goods(ArmorId::EarthArmor), 350},
    {"6] 火壁\n", Goods(ShieldId::FireWall), 200},
};
constexpr ShopOffer kItems[] = {
    {"1] 涙\n", Goods(ItemId::AngelTear), 50},
    {"2] 壷\n", Goods(ItemId::SpiritPot), 80},
    {"3] 輪\n", Goods(ItemId::ReturnRing), 100},
};
constexpr ShopOffer kCrystals[] = {
    {"1] 癒\n", Goods(CrystalId::Heal), 200},
    {"2] 力\n", Goods(CrystalId::PowerUp), 1000},
};
// kOneNight is the inn's goods entry, priced at 50 here.
constexpr ShopOffer kNight[] = {{"1] 泊\n", kOneNight, 50}};

// Weapon and armor greetings end in a blank line and are printed as given. The item, crystal and
// inn greetings end in one newline, yet the expected transcripts start with a blank line for them
// too.
const ShopDef kWeaponShop{"武：\n\n", "<武>\n", kWeapons, "--\n"};
const ShopDef kArmorShop{"防：\n\n", "<防>\n", kArmors, "--\n"};
const ShopDef kItemShop{"道：\n", "<道>\n", kItems, "--\n"};
const ShopDef kCrystalShop{"晶：\n", "<晶>\n", kCrystals, "--\n"};
const ShopDef kInn{"宿：\n", "<宿>\n", kNight, "--\n"};

// Builds the expected menu: banner, the offer lines, the leave entry, the "--" footer these
// ShopDefs use, and the prompt.
std::string Menu(const std::string& banner, std::initializer_list<const char*> lines) {
    std::string s = banner;
    for (const char* l : lines) s += l;
    return s + "0] 店を出る\n--\n" + kPrompt;
}
const std::string kArmorMenu = Menu("<防>\n", {"1] 鋼鎧\n", "2] 鉄鎧\n", "3] 鋼盾\n", "4] 鉄盾\n", "5] 大地\n", "6] 火壁\n"});
// The confirmation menus are fixed in the shop code, not taken from ShopDef; the weapon shop's
// uses different brackets.
const std::string kArmorConfirm =
    "-----<<セレクトメニュー>>-----\n1] 買う\n2] やっぱり買わない\n------------------------------\n" + kPrompt;
const std::string kArmorThanks = "防具屋の若者：「お買い上げありがとうございました。」 [▼]\n\n";

class Shops : public GameFixture {};

// The previews put the starting shield at 2, the steel shield at 4 and the iron shield at 8.
// Trade-ins run 10 for the starting shield (not announced), 40 for steel and 75 for iron, and 140
// for the iron armor. The final gold is 1000 + 10 - 80 + 40 - 150 + 75 - 280 = 615. The last
// preview of each kind stays in shopPreview: -5 for the declined steel armor and +4 for the iron
// shield. Declining with 2 prints a bare newline before the menu.
TEST_F(Shops, ArmorsAndShieldsEachTradeInTheirOwnPiece) {
    g.state.Armor = 1;
    g.state.ArmorDefense = 8;
    g.state.ArmorTradeIn = 75;
    g.state.Gold = 1000;
    Type("3", "1", "",   // steel shield over the starting one: no trade-in line
         "4", "1", "",   // iron shield over the steel one
         "2", "1", "",   // iron armor over the steel one
         "1", "2",       // the weaker steel armor, not bought
         "0", "");
    RunArmorShop(g, kArmorShop);
    EXPECT_EQ(Out(), "防：\n\n" + kArmorMenu +
                         "防具屋の若者：「防御力が +2 になります。」\n\n" + kArmorConfirm + kArmorThanks + kArmorMenu +
                         "防具屋の若者：「防御力が +4 になります。」\n"
                         "防具屋の若者：「現在装備している盾の下取り価格は 40 Goldになります。」\n\n" +
                         kArmorConfirm + kArmorThanks + kArmorMenu +
                         "防具屋の若者：「防御力が +5 になります。」\n"
                         "防具屋の若者：「現在装備している鎧の下取り価格は 75 Goldになります。」\n\n" +
                         kArmorConfirm + kArmorThanks + kArmorMenu +
                         "防具屋の若者：「防御力が -5 になります」\n"
                         "防具屋の若者：「現在装備している鎧の下取り価格は 140 Goldになります。」\n\n" +
                         kArmorConfirm + "\n" + kArmorMenu + "防具屋の若者：「またの起こしをお待ちしてます。」 [▼]\n\n");
    EXPECT_EQ(g.state.Gold, 1000 + 10 - 80 + 40 - 150 + 75 - 280);
    EXPECT_EQ(g.state.Armor, 2);
    EXPECT_EQ(g.state.ArmorDefense, 13);
    EXPECT_EQ(g.state.ArmorTradeIn, 140);
    EXPECT_EQ(g.state.Shield, 2);
    EXPECT_EQ(g.state.ShieldDefense, 8);
    EXPECT_EQ(g.state.ShieldTradeIn, 75);
    EXPECT_EQ(g.shopPreview.ArmorDefenseDelta, -5);
    EXPECT_EQ(g.shopPreview.ShieldDefenseDelta, 4);
}

// A fresh state has Armor and Shield at 0, and buying either offer leaves that piece at 3. A
// failed check shows no confirmation, so the money test runs before it and the next "" is the
// message's pause. For example, 309 plus the 40 trade-in is 349, one short of 350.
TEST_F(Shops, AnOfferIsAffordableExactlyWhenTradeInPlusGoldReachesItsPrice) {
    struct Case {
        const char* offer;
        int16_t gold;
        bool bought;
    } cases[] = {
        {"5", 310, true}, {"5", 309, false},  // earth armor 350, leather armor's trade-in 40
        {"6", 190, true}, {"6", 189, false},  // fire wall 200, wooden shield's trade-in 10
    };
    for (const Case& c : cases) {
        GameState fresh;
        g.state = fresh;
        g.state.Gold = c.gold;
        if (c.bought) {
            Type(c.offer, "1", "", "0", "");
        } else {
            Type(c.offer, "", "0", "");
        }
        RunArmorShop(g, kArmorShop);
        std::string out = Out();
        EXPECT_EQ(out.find("防具屋の若者：「君ぃ、お金が足りないよぉ。」 [▼]") == std::string::npos, c.bought)
            << c.offer << " " << c.gold;
        EXPECT_EQ(g.state.Gold, c.bought ? 0 : c.gold) << c.offer << " " << c.gold;
        EXPECT_EQ(g.state.Armor + g.state.Shield, c.bought ? 3 : 0) << c.offer << " " << c.gold;
    }
}

// The same long sword is bought over itself: attack +0, trade-in 50 against the 100 price. An
// answer of 7, or an empty line, gets the keeper's rebuke and the confirmation again. The fitted
// heal crystal in slot 0 goes back to state 1 at entry 5, and HealEnabled drops.
TEST_F(Shops, TheConfirmationAsksAgainUntilAnsweredAndTheSamePieceCanBeBoughtAgain) {
    g.state.Weapon = 1;
    g.state.WeaponAttack = 12;
    g.state.WeaponTradeIn = 50;
    g.state.WeaponSlotCount = 1;
    g.state.CrystalSlots[0] = 6;  // the heal crystal, fitted
    g.state.CrystalStates[5] = 0;
    g.state.HealEnabled = 1;
    g.state.Gold = 50;
    Type("1", "7", "", "", "", "1", "", "0", "");  // an empty line is 0: asked again too
    RunWeaponShop(g, kWeaponShop);
    const std::string menu = Menu("<武>\n", {"1] 長剣\n", "2] 斧\n"});
    const std::string confirm =
        "-----【セレクトメニュー】-----\n1] 買う\n2] やっぱり買わない\n------------------------------\n" + kPrompt;
    EXPECT_EQ(Out(), "武：\n\n" + menu +
                         "武器屋のオヤジ：「攻撃力が +0 になります。」\n"
                         "武器屋のオヤジ：「現在装備している武器の下取り価格は 50 Goldになります。」\n\n" +
                         confirm + "武器屋のオヤジ：「買うのか買わないのかどっちなんだよ。」 [▼]\n\n" + confirm +
                         "武器屋のオヤジ：「買うのか買わないのかどっちなんだよ。」 [▼]\n\n" + confirm +
                         "武器屋のオヤジ：「お買い上げありがとうございました。」 [▼]\n\n" + menu +
                         "武器屋のオヤジ：「またの起こしをお待ちしてます。」 [▼]\n\n");
    // Half the price paid, and every crystal taken off.
    EXPECT_EQ(g.state.Gold, 0);
    EXPECT_EQ(g.state.Weapon, 1);
    EXPECT_EQ(g.state.WeaponTradeIn, 50);
    EXPECT_EQ(g.state.WeaponSlotCount, 1);
    EXPECT_EQ(g.state.CrystalSlots[0], 0);
    EXPECT_EQ(g.state.CrystalStates[5], 1);
    EXPECT_EQ(g.state.HealEnabled, 0);
}

// The 49-gold case gets the money message although a fresh state already owns the tear, so money
// is tested before ownership; 9 gets the item keeper's refusal. State is reset each case, so after
// the loop only the last purchase, the ring, and the tear a fresh state already owns remain set,
// while the pot bought in case 3 is gone.
TEST_F(Shops, ItemsAreSoldWithGoldAloneAndTheMoneyIsTestedFirst) {
    struct Case {
        const char* offer;
        int16_t gold;
        const char* answer;
        int16_t goldAfter;
    } cases[] = {
        {"1", 49, "道具屋のオバサン：「おやおや、お金が足りないよ。」 [▼]", 49},  // owned and short of money
        {"1", 50, "道具屋のオバサン：「もう【天使の涙】を持ってますよ。」 [▼]", 50},
        {"2", 80, "道具屋のオバサン：「お買い上げありがとうございました。」 [▼]", 0},
        {"3", 100, "道具屋のオバサン：「お買い上げありがとうございました。」 [▼]", 0},
    };
    const std::string menu = Menu("<道>\n", {"1] 涙\n", "2] 壷\n", "3] 輪\n"});
    for (const Case& c : cases) {
        GameState fresh;
        g.state = fresh;
        g.state.Gold = c.gold;
        Type(c.offer, "", "9", "", "0", "");
        RunItemShop(g, kItemShop);
        EXPECT_EQ(Out(), "道：\n\n" + menu + c.answer + "\n\n" + menu +
                             "道具屋のオバサン：「冷やかしなら帰ってよ。」 [▼]\n\n" + menu +
                             "道具屋のオバサン：「またの起こしをお待ちしてます。」 [▼]\n\n")
            << c.offer << " " << c.gold;
        EXPECT_EQ(g.state.Gold, c.goldAfter) << c.offer << " " << c.gold;
    }
    EXPECT_EQ(g.state.HasReturnRing, 1);
    EXPECT_EQ(g.state.HasAngelTear, 1);
    EXPECT_EQ(g.state.HasSpiritPot, 0);
}

// In a fresh state crystals sit at 2; state 1 is in the bag and 0 fitted. Either counts as owned,
// but with 199 gold the money message comes first. Neither gold nor any crystal state changes.
TEST_F(Shops, ACrystalInTheBagOrFittedIsNotSoldAgain) {
    struct Case {
        int16_t state;
        int16_t gold;
        const char* answer;
    } cases[] = {
        {1, 200, "クリスタル屋のお姉さん：「もう【ヒール】を持ってるわよ。」 [▼]"},
        {0, 200, "クリスタル屋のお姉さん：「もう【ヒール】を持ってるわよ。」 [▼]"},
        {1, 199, "クリスタル屋のお姉さん：「お金が足りないわよ。」 [▼]"},
    };
    const std::string menu = Menu("<晶>\n", {"1] 癒\n", "2] 力\n"});
    for (const Case& c : cases) {
        GameState fresh;
        g.state = fresh;
        g.state.CrystalStates[5] = c.state;
        g.state.Gold = c.gold;
        auto before = g.state.CrystalStates;
        Type("1", "", "0", "");
        RunCrystalShop(g, kCrystalShop);
        EXPECT_EQ(Out(), "晶：\n\n" + menu + c.answer + "\n\n" + menu +
                             "クリスタル屋のお姉さん：「またの起こしをお待ちしてます。」 [▼]\n\n");
        EXPECT_EQ(g.state.CrystalStates, before);
        EXPECT_EQ(g.state.Gold, c.gold);
    }
}

// Offer 2, priced 1000, turns entry 2 from 2 to 1, leaving every other entry at the fresh value.
TEST_F(Shops, BuyingACrystalChangesItsOwnEntryOnly) {
    g.state.Gold = 1000;
    Type("2", "", "0", "");
    RunCrystalShop(g, kCrystalShop);
    EXPECT_NE(Out().find("クリスタル屋のお姉さん：「お買い上げありがとうございました。」 [▼]\n\n"), std::string::npos);
    std::array<int16_t, kCrystalCount> expected{2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    EXPECT_EQ(g.state.CrystalStates, expected);  // crystal 3 at entry 2
    EXPECT_EQ(g.state.Gold, 0);
}

// The first night spends all 50 gold and refills Hp and Wp, and the second is refused for lack of
// money. An unlisted 2 gets the innkeeper's refusal, and 0 leaves.
TEST_F(Shops, TheInnSellsNightsUntilThePlayerLeaves) {
    g.state.Gold = 50;
    g.state.Hp = 3;
    g.state.Wp = 0;
    Type("1", "", "1", "", "2", "", "0", "");
    RunInn(g, kInn);
    const std::string menu = Menu("<宿>\n", {"1] 泊\n"});
    EXPECT_EQ(Out(), "宿：\n\n" + menu + "宿屋の主人：「ごゆっくりどうぞ。」 [▼]\n\n" + menu +
                         "宿屋の主人：「旦那、金がたりませんよ。」 [▼]\n\n" + menu +
                         "宿屋の主人：「冷やかしなら帰りやがれ。」 [▼]\n\n" + menu +
                         "宿屋の主人：「またの起こしをお待ちしてます。」 [▼]\n\n");
    EXPECT_EQ(g.state.Gold, 0);
    EXPECT_EQ(g.state.Hp, g.state.MaxHp);
    EXPECT_EQ(g.state.Wp, g.state.MaxWp);
}

// Unlisted numbers, including the 16-bit limits -32768 and 32767, get each keeper's own refusal
// and the menu again.
TEST_F(Shops, EquipmentShopsAnswerOtherNumbersInTheirKeepersWords) {
    Type("3", "", "0", "");
    RunWeaponShop(g, kWeaponShop);
    EXPECT_NE(Out().find("武器屋のオヤジ：「冷やかしなら帰ってくれ。」 [▼]\n\n"), std::string::npos);
    Type("-32768", "", "0", "");
    RunArmorShop(g, kArmorShop);
    EXPECT_NE(Out().find("防具屋の若者：「冷やかしは困るんですけど。」 [▼]\n\n"), std::string::npos);
    Type("32767", "", "0", "");
    RunCrystalShop(g, kCrystalShop);
    EXPECT_NE(Out().find("クリスタル屋のお姉さん：「冷やかしなら帰ってほしいわ。」 [▼]\n\n"), std::string::npos);
}

}  // namespace
}  // namespace lambert
