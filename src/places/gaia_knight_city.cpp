// The Gaia knight city, grown out of a knight order and ruled by its mayor ギース: its city hall
// holds the chapter of the Tail Lake war; the town itself keeps no event word.
#include "core/console_io.h"
#include "places/siria.h"
#include "places/town.h"
#include "places/towns.h"
#include "story/scenes.h"

namespace lambert {

namespace {

// The townsfolk here call their city ガリア騎士団市.
void TalkJack(Game& g) {
    SayLine(g, "ジャック", {"このガリア騎士団市は文字通り騎士団から都市に発展したんだ。",
                           "だからここの軍隊は最強なのさ。中でも有名なのがギース様率いる白竜師団、",
                           "テリー様率いる赤竜師団、アンディ様率いる青竜師団だ。",
                           "俺はどの師団に入ろうかなあ。"});
}

void TalkAin(Game& g) {
    SayLine(g, "アイン", {"この町は軍事だけじゃない。科学も進んでいるんだ。",
                         "もっとも、ほとんどは兵器開発から発展したものだけどね。"});
}

void TalkGash(Game& g) {
    SayLine(g, "ガッシュ", {"【エルフの森】で本物のエルフを見たんだ！",
                           "あそこにエルフが住んでるって噂は本当だったんだよ。信じてくれよ！"});
}

constexpr TownHubLine kHubLines[] = {
    {8, " 8] ガイア騎士団市館に行く\n", kAlways, RunStep(RunGaiaKnightCityHall)},
    {9, " 9] シリアの町に向かう\n", kAlways, GoByRoad(RouteId::SiriaGaia, RouteEnd::B)},
};

constexpr TownResident kResidents[] = {
    {"1] 兵士志願のジャックと話す\n", nullptr, TalkJack},
    {"2] 科学者のアインと話す\n", nullptr, TalkAin},
    {"3] きこりのガッシュと話す\n", nullptr, TalkGash},
};

constexpr TownDef kGaiaKnightCity{
    .Scene = SceneId::GaiaKnightCity,
    .Banner = "-------【ガイア騎士団市】--------\n",
    .HubLines = kHubLines,
    .QuitNumber = 10,
    .QuitLine = "10] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「武器武器武器武器ーーー。」\n\n", "--------<<武器屋【剣豪】>>--------\n",
                   kGaiaRegionWeapons, "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「防具防具防具防具ーーー。」\n\n", "-------<<防具屋【隠れ家】>>-------\n",
                  kGaiaRegionArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「道具道具道具道具ーーー。」\n", "----<<道具屋【選択自由】>>----\n",
                 kGaiaRegionItems, "------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「買いたくな～る。買いたくな～る。」\n",
                    "-----<<クリスタル屋【誘惑】>>-----\n", kGaiaRegionCrystals, "----------------------------------\n"},
    .Inn = {"宿屋の主人：「お泊りですか？」\n", "----<<宿屋【来福亭】>>----\n", kGaiaRegionNight,
            "--------------------------\n"},
};

}  // namespace

void TownGaiaKnightCity(Game& g) { RunTown(g, kGaiaKnightCity); }

}  // namespace lambert
