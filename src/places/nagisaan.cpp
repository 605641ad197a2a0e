// Nagisaan, the farming town beyond the Kirov checkpoint: 半兵衛 tells of Tenroukaku to the
// north, which opens its road; the road to the dwarves' cave opens once the mayor of Tenroukaku
// has been kidnapped. The merchant 官兵衛 joins at the first word.
#include "core/console_io.h"
#include "places/companions.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

void TalkGonbei(Game& g) {
    SayLine(g, "権兵衛", {"この辺りは平地ばっかりだから、おらみてえな百姓がたくさん住んでるだ。"});
}

// Every talk marks event 2 of NagisaanEvents, the gate of menu entry 9 to Tenroukaku.
void TalkHanbei(Game& g) {
    SayLine(g, "半兵衛", {"この町の北には【天楼閣市】という大きな都市があります。",
                         "私はそこから、この町に遣わされた役人なのです。"});
    MarkEventDone(g.state.NagisaanEvents, 2);
}

// No question is asked: every call speaks and then recruits 官兵衛. His resident entry carries
// KanbeiJoined as its joined flag.
void TalkKanbei(Game& g) {
    SayLine(g, "官兵衛", {"おや、あなたは解放軍のランベルトさんではありませんか？",
                         "ぜひ解放軍とも商売をさせてください。私も仲間に加えていただけませんか？"},
            3);
    RecruitCompanion(g, CompanionId::Kanbei, 3);
}

// Road 8 back to Kirov is always shown, at end B because Nagisaan is named second in
// KirovNagisaan. Road 9 waits for 半兵衛's word, and road 10 waits for StoryProgress to reach
// MayorKidnapped. Numbers 8 to 10 run on to QuitNumber 11.
constexpr TownHubLine kHubLines[] = {
    {8, " 8] キーロフの関所に向かう\n", kAlways, GoByRoad(RouteId::KirovNagisaan, RouteEnd::B)},
    {9, " 9] 天楼閣市に向かう\n", EventDone(&GameState::NagisaanEvents, 2),
     GoByRoad(RouteId::NagisaanTenroukaku, RouteEnd::A)},
    {10, "10] ドワーフの洞窟に向かう\n", ProgressAtLeast(static_cast<int16_t>(StoryStage::MayorKidnapped)),
     GoByRoad(RouteId::NagisaanDwarfCave, RouteEnd::A)},
};

// Only 官兵衛's entry names a joined flag; the other two pass nullptr.
constexpr TownResident kResidents[] = {
    {"1] 百姓の権兵衛と話す\n", nullptr, TalkGonbei},
    {"2] 地方役人の半兵衛と話す\n", nullptr, TalkHanbei},
    {"3] 商人の官兵衛と話す\n", &GameState::KanbeiJoined, TalkKanbei},
};

// The weapons are Nagisaan's own. The armor, item, crystal and inn tables below match those in
// nagisaan_tenroukaku_shops.h, which this file does not include, so a price change must be made in
// both places.
constexpr ShopOffer kWeapons[] = {
    {"1] 野太刀(5)   　5200Gold\n", Goods(WeaponId::Nodachi), 5200},
    {"2] 天の村雲(4)　 6000Gold\n", Goods(WeaponId::AmeNoMurakumo), 6000},
};
constexpr ShopOffer kArmors[] = {
    {"1] 赤松の具足　　5500Gold\n", Goods(ArmorId::AkamatsuArmor), 5500},
    {"2] 如月の具足　　6500Gold\n", Goods(ArmorId::KisaragiArmor), 6500},
    {"3] 龍の篭手 　 　3300Gold\n", Goods(ShieldId::DragonGauntlet), 3300},
    {"4] 源氏の篭手  　3800Gold\n", Goods(ShieldId::GenjiGauntlet), 3800},
};
// The third field is the price charged, and the Gold in the label is only printed, so keep the two
// equal. For example, with 450 Gold, 天使の涙 is refused, since 450 - 500 < 0.
constexpr ShopOffer kItems[] = {
    {"1] 天使の涙　　　　500Gold\n", Goods(ItemId::AngelTear), 500},
    {"2] 気力の壷　　　　700Gold\n", Goods(ItemId::SpiritPot), 700},
    {"3] リターンリング　800Gold\n", Goods(ItemId::ReturnRing), 800},
};
constexpr ShopOffer kCrystals[] = {
    {"1] 電光石火        10000Gold\n", Goods(CrystalId::LightningSpeed), 10000},
    {"2] スピードアップ   5000Gold\n", Goods(CrystalId::SpeedUp), 5000},
    {"3] WPアップ         1500Gold\n", Goods(CrystalId::WpUp), 1500},
};
constexpr ShopOffer kNight[] = {
    {"1] 泊まる　600Gold\n", kOneNight, 600},
};

// EventWord is NagisaanEvents, the same word TalkHanbei marks and menu entry 9 tests.
constexpr TownDef kNagisaan{
    .Scene = SceneId::Nagisaan,
    .Banner = "---------【渚庵の町】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 11,
    .QuitLine = "11] ゲームを終了する\n",
    .HubFooter = kHubFooter31,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「うちは刀専門だよ。」\n\n", "------<<武器屋【猛者】>>------\n", kWeapons,
                   "------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「うちの商品は絶品ですよ。」\n\n", "------<<防具屋【陣風】>>------\n", kArmors,
                  "------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「うちの商品は役所の基準を満たした優良品です。」\n",
                 "----<<道具屋【満員御礼】>>----\n", kItems, "------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「スピード重視のクリスタルを置いてます。」\n",
                    "-----<<クリスタル屋【爽快】>>-----\n", kCrystals, "----------------------------------\n"},
    .Inn = {"宿屋の主人：「うちは温泉が自慢なんです。」\n", "----<<宿屋【松竹梅】>>----\n", kNight,
            "--------------------------\n"},
    .EventWord = &GameState::NagisaanEvents,
};

}  // namespace

void TownNagisaan(Game& g) { RunTown(g, kNagisaan); }

}  // namespace lambert
