// 旧都ミリア, the old capital: the crossroads of the late game. Only the road back to Galia is open
// at first; its three townspeople each tell of places further on, which opens their roads.
#include "core/console_io.h"
#include "places/miria_son_shops.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

void TalkNike(Game& g) {
    SayLine(g, "ニケ", {"ここから北東に行くと【アースの洞窟】、東に行くと【古の森】があるんだ。",
                       "どっちにもすごいお宝が眠ってるって噂だぜ。",
                       "ただ、とんでもなく強い魔物が守ってるらしいけどな。"});
    MarkEventDone(g.state.MiriaEvents, 2);
}

void TalkRoche(Game& g) {
    SayLine(g, "ロッシュ", {"南東に【ゴルゴダの丘】って所があるんだけど、何もないはずなのに、",
                           "なんだか嫌な感じがする場所なんだよね。"});
    MarkEventDone(g.state.MiriaEvents, 3);
}

void TalkNatalie(Game& g) {
    SayLine(g, "ナタリー", {"ここから南に行くと【虎龍門の関所】があって、",
                           "その先には【ソン自治区】があるのよ。"});
    MarkEventDone(g.state.MiriaEvents, 5);
}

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

constexpr TownResident kResidents[] = {
    {"1] 盗賊のニケと話す\n", nullptr, TalkNike},
    {"2] 好奇心の強いロッシュと話す\n", nullptr, TalkRoche},
    {"3] 厚化粧のナタリーと話す\n", nullptr, TalkNatalie},
};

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
                   kMiriaSonWeapons, "--------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「大陸一の商品を取り揃えています。」\n\n", "------<<防具屋【瘴気】>>------\n", kMiriaSonArmors,
                  "------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「道具は最後のライフラインだよ。」\n", "----<<道具屋【招福払悪】>>----\n", kMiriaSonItems,
                 "------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「うちのクリスタルは強力よ。」\n",
                    "-----<<クリスタル屋【豪快】>>-----\n", kMiriaSonCrystals, "----------------------------------\n"},
    .Inn = {"宿屋の主人：「最高級のサービスを御用意しております。」\n", "----<<宿屋【慰安】>>----\n", kMiriaSonNight,
            "------------------------\n"},
    .EventWord = &GameState::MiriaEvents,
};

}  // namespace

void TownMiria(Game& g) { RunTown(g, kMiria); }

}  // namespace lambert
