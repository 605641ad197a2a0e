// 旧都ミリア, the old capital: the crossroads of the late game. Only the road back to Galia is open
// at first; its three townspeople each tell of places further on, which opens their roads.
#include "core/console_io.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

// Every talk marks event 2. Menu entries 9 and 10 both test that one event, so a single word with
// ニケ opens the Earth Cave and the Ancient Forest together.
void TalkNike(Game& g) {
    SayLine(g, "ニケ", {"ここから北東に行くと【アースの洞窟】、東に行くと【古の森】があるんだ。",
                       "どっちにもすごいお宝が眠ってるって噂だぜ。",
                       "ただ、とんでもなく強い魔物が守ってるらしいけどな。"});
    MarkEventDone(g.state.MiriaEvents, 2);
}

// Event 3 gates menu entry 11, Golgotha Hill.
void TalkRoche(Game& g) {
    SayLine(g, "ロッシュ", {"南東に【ゴルゴダの丘】って所があるんだけど、何もないはずなのに、",
                           "なんだか嫌な感じがする場所なんだよね。"});
    MarkEventDone(g.state.MiriaEvents, 3);
}

// Event 5 gates menu entry 12, the Koryumon checkpoint; event 4 is not written here.
void TalkNatalie(Game& g) {
    SayLine(g, "ナタリー", {"ここから南に行くと【虎龍門の関所】があって、",
                           "その先には【ソン自治区】があるのよ。"});
    MarkEventDone(g.state.MiriaEvents, 5);
}

// Numbers 8 to 12 lead up to QuitNumber 13. The road back is end B of GaliaMiria, Miria being
// named second, and every other road starts here at end A.
constexpr TownHubLine kHubLines[] = {
    // The town's own spelling of Galia here.
    {8, " 8] ガリアの町に向かう\n", kAlways, GoByRoad(RouteId::GaliaMiria, RouteEnd::B)},
    {9, " 9] アースの洞窟に向かう\n", EventDone(&GameState::MiriaEvents, 2),
     GoByRoad(RouteId::MiriaEarthCave, RouteEnd::A)},
    {10, "10] 古の森に向かう\n", EventDone(&GameState::MiriaEvents, 2),
     GoByRoad(RouteId::MiriaAncientForest, RouteEnd::A)},
    {11, "11] ゴルゴダの丘に向かう\n", EventDone(&GameState::MiriaEvents, 3),
     GoByRoad(RouteId::MiriaGolgothaHill, RouteEnd::A)},
    {12, "12] 虎龍門の関所に向かう\n", EventDone(&GameState::MiriaEvents, 5),
     GoByRoad(RouteId::MiriaKoryumon, RouteEnd::A)},
};

// All three pass nullptr as the joined flag, so no Miria resident is tied to one.
constexpr TownResident kResidents[] = {
    {"1] 盗賊のニケと話す\n", nullptr, TalkNike},
    {"2] 好奇心の強いロッシュと話す\n", nullptr, TalkRoche},
    {"3] 厚化粧のナタリーと話す\n", nullptr, TalkNatalie},
};

// These five tables repeat kMiriaSonWeapons and its siblings in miria_son_shops.h line for line,
// but this file does not include that header, so a price changed in one must be changed in the
// other. FindOffer numbers offers by their place from 1, so the printed labels must follow array
// order.
constexpr ShopOffer kWeapons[] = {
    {"1] エクスカリバー(6)  8000Gold\n", Goods(WeaponId::Excalibur), 8000},
    {"2] 竜王の剣(5)　 　  10000Gold\n", Goods(WeaponId::DragonKingSword), 10000},
};
constexpr ShopOffer kArmors[] = {
    {"1] 皇帝の鎧　　8000Gold\n", Goods(ArmorId::EmperorArmor), 8000},
    {"2] 竜王の鎧　　9000Gold\n", Goods(ArmorId::DragonKingArmor), 9000},
    {"3] 皇帝の盾 　 4500Gold\n", Goods(ShieldId::EmperorShield), 4500},
    {"4] 竜王の盾  　5200Gold\n", Goods(ShieldId::DragonKingShield), 5200},
};
constexpr ShopOffer kItems[] = {
    {"1] 天使の涙　　　　600Gold\n", Goods(ItemId::AngelTear), 600},
    {"2] 気力の壷　　　　800Gold\n", Goods(ItemId::SpiritPot), 800},
    {"3] リターンリング　900Gold\n", Goods(ItemId::ReturnRing), 900},
};
// The third field is what BuyWithGold charges; the Gold in the label is only printed. For example,
// with 14000 Gold, 天魔閃光剣 is refused, since 14000 - 15000 < 0.
constexpr ShopOffer kCrystals[] = {
    {"1] 天魔閃光剣      15000Gold\n", Goods(CrystalId::HeavenFlashSword), 15000},
    {"2] スピードアップ   5000Gold\n", Goods(CrystalId::SpeedUp), 5000},
    {"3] HPアップ         1500Gold\n", Goods(CrystalId::HpUp), 1500},
};
constexpr ShopOffer kNight[] = {
    {"1] 泊まる　700Gold\n", kOneNight, 700},
};

// EventWord names MiriaEvents, the word the talk functions write and the EventDone gates read.
constexpr TownDef kMiria{
    .Scene = SceneId::Miria,
    .Banner = "--------【旧都ミリア】---------\n",
    .HubLines = kHubLines,
    .QuitNumber = 13,
    .QuitLine = "13] ゲームを終了する\n",
    .HubFooter = kHubFooter31,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「大陸一の商品を取り揃えています。」\n\n", "-------<<武器屋【豪気】>>-------\n",
                   kWeapons, "--------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「大陸一の商品を取り揃えています。」\n\n", "------<<防具屋【瘴気】>>------\n", kArmors,
                  "------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「道具は最後のライフラインだよ。」\n", "----<<道具屋【招福払悪】>>----\n", kItems,
                 "------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「うちのクリスタルは強力よ。」\n",
                    "-----<<クリスタル屋【豪快】>>-----\n", kCrystals, "----------------------------------\n"},
    .Inn = {"宿屋の主人：「最高級のサービスを御用意しております。」\n", "----<<宿屋【慰安】>>----\n", kNight,
            "------------------------\n"},
    .EventWord = &GameState::MiriaEvents,
};

}  // namespace

void TownMiria(Game& g) { RunTown(g, kMiria); }

}  // namespace lambert
