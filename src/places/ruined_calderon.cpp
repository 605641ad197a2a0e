// Calderon after the Empire has taken it: status, the same three townspeople, an inn and the
// same three roads; no shops and no city hall. It keeps the living city's event word and
// マルクス's joined flag, so roads opened and a recruit made before the fall stay so.
#include "core/console_io.h"
#include "places/arles_daos_shops.h"
#include "places/calderon.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

void TalkTania(Game& g) {
    SayLine(g, "タニア", {"ここから南に行けば【アルルの町】があるわよ。", "この町はもうおしまいね。私はアルルに行くつもりよ。"});
    MarkEventDone(g.state.CalderonEvents, 2);
}

void TalkAndy(Game& g) {
    SayLine(g, "アンディ", {"ここから西に行けば【ダオスの町】があるぜ。", "こうなったらダオスに行って、一からやり直すしかないな。"});
    MarkEventDone(g.state.CalderonEvents, 3);
}

// The village's own numbering: the inn on 3, no leading blank before one-digit numbers.
constexpr TownHubLine kServiceLines[] = {
    {1, "1] ステータスを見る\n", kAlways, OpenService(HubService::Status)},
    {2, "2] 町の人の話を聞く\n", kAlways, OpenService(HubService::Talk)},
    {3, "3] 宿屋に行く\n", kAlways, OpenService(HubService::Inn)},
};

constexpr TownHubLine kHubLines[] = {
    {4, "4] パリスの関所に向かう\n", kAlways, GoByRoad(RouteId::ParisCalderon, RouteEnd::B)},
    {5, "5] アルルの町に向かう\n", EventDone(&GameState::CalderonEvents, 2),
     GoByRoad(RouteId::CalderonArles, RouteEnd::A)},
    {6, "6] ダオスの町に向かう\n", EventDone(&GameState::CalderonEvents, 3),
     GoByRoad(RouteId::CalderonDaos, RouteEnd::A)},
};

constexpr TownResident kResidents[] = {
    {kCalderonTaniaLine, nullptr, TalkTania},
    {kCalderonAndyLine, nullptr, TalkAndy},
    {kCalderonMarcusLine, &GameState::MarcusJoined, AskMarcusToJoin},
};

constexpr TownDef kRuinedCalderon{
    .Scene = SceneId::Calderon,
    .Banner = "-----【壊滅後のカルデロン市】------\n",
    .HubLines = kHubLines,
    .QuitNumber = 7,
    .QuitLine = "7] ゲームを終了する\n",
    .HubFooter = "-----------------------------------\n",
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .Inn = {"宿屋の主人：「こんな状態だけど、休んでいくか？」\n", "----<<宿屋【催眠誘発】>>----\n", kArlesDaosNight,
            "----------------------------\n"},
    .EventWord = &GameState::CalderonEvents,
    .ServiceLines = kServiceLines,
    .SaveLine = "0] ゲームをセーブする\n",
    .ClampsGold = false,
};

}  // namespace

void VillageRuinedCalderon(Game& g) { RunTown(g, kRuinedCalderon); }

}  // namespace lambert
