// Arles: アルダー tells of the mountain of the great wizard, テルス of Delos, and the laundress
// アリス joins the liberation army the moment the hero speaks to her.
#include "core/console_io.h"
#include "places/arles_daos_shops.h"
#include "places/companions.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

void TalkAlder(Game& g) {
    SayLine(g, "アルダー", {"ここから北西に行けば【キザ山】があるぜ。",
                           "そこには偉大な魔法使いが住んでるって話だ。へへへ。"});
    MarkEventDone(g.state.ArlesEvents, 2);
}

void TalkTelse(Game& g) {
    SayLine(g, "テルス", {"ここから西に行けば【デロスの町】がありますよ。",
                         "あの町には犬好きの友達がたくさんいるんです。"});
    MarkEventDone(g.state.ArlesEvents, 3);
}

// No question and no condition: she has decided.
void TalkAlice(Game& g) {
    SayLine(g, "アリス", {"あなた、革命軍のリーダーでしょ？軍隊だって洗濯物は出るわよね。",
                         "決めた、私も革命軍に入るわ。断ったって無駄よ！"});
    // Her resident entry, unlike the other two, names GameState::AliceJoined.
    RecruitCompanion(g, CompanionId::Alice, 3);
}

// Each line keeps its fixed number, so a hidden line leaves a gap. For example, if only アルダー has
// been spoken to from a fresh state, the hub shows 8 and 10. Calderon's road is taken from its end
// B, and the two unlockable roads from end A.
constexpr TownHubLine kHubLines[] = {
    {8, " 8] カルデロン市に行く\n", kAlways, GoByRoad(RouteId::CalderonArles, RouteEnd::B)},
    {9, " 9] デロスの町に行く\n", EventDone(&GameState::ArlesEvents, 3), GoByRoad(RouteId::ArlesDelos, RouteEnd::A)},
    {10, "10] キザ山へ向かう\n", EventDone(&GameState::ArlesEvents, 2),
     GoByRoad(RouteId::ArlesMountGiza, RouteEnd::A)},
};

constexpr TownResident kResidents[] = {
    {"1] にやついたアルダーと話す\n", nullptr, TalkAlder},
    {"2] 犬好きのテルスと話す\n", nullptr, TalkTelse},
    {"3] 洗濯屋のアリスと話す\n", &GameState::AliceJoined, TalkAlice},
};

// The four shops and the inn use the shared Arles–Daos stock. EventWord names the same ArlesEvents
// word that the talks mark and the hub lines test.
constexpr TownDef kArles{
    .Scene = SceneId::Arles,
    .Banner = "---------【アルルの町】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 11,
    .QuitLine = "11] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「外はモンスターだらけ。ここで武器を買っていきな。」\n\n",
                   "------<<武器屋【天下大安】>>------\n", kArlesDaosWeapons, "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「外はモンスターだらけ。ここで防具を揃えていってください。」\n\n",
                  "--------<<防具屋【極限】>>--------\n", kArlesDaosArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「外はモンスターだらけ。ここで道具の補充をしてってちょうだい。」\n",
                 "-----<<道具屋【不言実行】>>-----\n", kArlesDaosItems, "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「外はモンスターだらけ。クリスタルはお持ちになった？」\n",
                    "----<<クリスタル屋【明鏡止水】>>----\n", kArlesDaosCrystals, "------------------------------------\n"},
    .Inn = {"宿屋の主人：「外はモンスターだらけ、休んでからでも遅くないよ。」\n", "----<<宿屋【体力回復】>>----\n",
            kArlesDaosNight, "----------------------------\n"},
    .EventWord = &GameState::ArlesEvents,
};

}  // namespace

// The whole town loop runs from this one definition.
void TownArles(Game& g) { RunTown(g, kArles); }

}  // namespace lambert
