// Siria, the crossroads of the Gaia region: the road back to the Kron checkpoint is always open;
// two townspeople tell of the knight city and the elves' forest, and the stranger at the rebels'
// base tells of Mount Hakutei (event 5 of the town's word, recorded there).
#include "places/siria.h"

#include "core/console_io.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

constexpr int16_t kElfForestKnown = 2;
constexpr int16_t kGaiaKnown = 3;
constexpr int16_t kHakuteiKnown = 5;

void TalkFei(Game& g) {
    // Talking to フェイ again marks the same event again; the hub line it reveals is already shown.
    SayLine(g, "フェイ", {"この町から南西に【エルフの森】があるわ。", "とても綺麗な森だから、一度行ってみるといいわよ。"});
    MarkEventDone(g.state.SiriaEvents, kElfForestKnown);
}

void TalkHassan(Game& g) {
    SayLine(g, "ハッサン", {"この町から北西に【ガイア騎士団市】がある。", "あそこではスポーツマンのための大会が開かれているんだ。"});
    MarkEventDone(g.state.SiriaEvents, kGaiaKnown);
}

void TalkBouvet(Game& g) {
    // ブーヴェ only talks and marks no event.
    SayLine(g, "ブーヴェ", {"最近、星の動きがいつもと違う。何だか嫌な予感がするのう。"});
}

constexpr TownHubLine kHubLines[] = {
    {8, " 8] クロンの関所に行く\n", kAlways, GoByRoad(RouteId::KronSiria, RouteEnd::B)},
    {9, " 9] ガイア騎士団市に向かう\n", EventDone(&GameState::SiriaEvents, kGaiaKnown),
     GoByRoad(RouteId::SiriaGaia, RouteEnd::A)},
    {10, "10] エルフの森に向かう\n", EventDone(&GameState::SiriaEvents, kElfForestKnown),
     GoByRoad(RouteId::SiriaElfForest, RouteEnd::A)},
    {11, "11] 白帝山に向かう\n", EventDone(&GameState::SiriaEvents, kHakuteiKnown),
     GoByRoad(RouteId::SiriaMountHakutei, RouteEnd::A)},
};

// A null HiddenWhen keeps every resident listed. Each resident's menu number is its place in this
// list plus one.
constexpr TownResident kResidents[] = {
    {"1] 森を愛するフェイと話す\n", nullptr, TalkFei},
    {"2] スポーツマンのハッサンと話す\n", nullptr, TalkHassan},
    {"3] 天文学者のブーヴェと話す\n", nullptr, TalkBouvet},
};

// The quit number is 12, one past the highest hub line. The shops sell the Gaia region stock
// shared with the knight city.
constexpr TownDef kSiria{
    .Scene = SceneId::Siria,
    .Banner = "---------【シリアの町】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 12,
    .QuitLine = "12] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「ガイア地方は武器生産第一位です。」\n\n", "------<<武器屋【全国制覇】>>------\n",
                   kGaiaRegionWeapons, "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「防具だって負けてませんよ。」\n\n", "------<<防具屋【正当防衛】>>------\n",
                  kGaiaRegionArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「旅のお供にお一つどうぞ。」\n", "----<<道具屋【ウィズユー】>>----\n",
                 kGaiaRegionItems, "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「買いたくな～る。買いたくな～る。」\n",
                    "---<<クリスタル屋【購買意欲】>>---\n", kGaiaRegionCrystals, "----------------------------------\n"},
    .Inn = {"宿屋の主人：「お泊りですか？」\n", "----<<宿屋【豪華絢爛】>>----\n", kGaiaRegionNight,
            "----------------------------\n"},
    .EventWord = &GameState::SiriaEvents,
};

}  // namespace

// Everything runs through RunTown with this record until an action sets LeaveScene.
void TownSiria(Game& g) { RunTown(g, kSiria); }

}  // namespace lambert
