// The nameless village south of Kaku, where the legendary hero who beat the black monster once
// lived. No shops, only a cheap inn, where クライブ may ask to join the revolutionary army.
#include "core/console_io.h"
#include "core/main_loop.h"
#include "places/companions.h"
#include "places/shops.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

void TalkClovis(Game& g) {
    SayLine(g, "クロヴィス", {"千年前、この村には伝説の勇者が住んでおった。",
                             "勇者は伝説の宝石の力で【黒き魔物】を倒したのじゃ。",
                             "じゃが言い伝えでは、黒き魔物は千年の後に蘇るという。",
                             "その千年が、もうすぐ過ぎようとしておる。",
                             "ただの言い伝えであってくれればよいのじゃが・・・。"});
}

void TalkMaron(Game& g) {
    SayLine(g, "マロン", {"この村は小さすぎて名前もないんです。",
                         "でも、伝説の勇者様は本当にここに住んでいたんですよ。",
                         "私は勇者様を心から崇拝しています。"});
}

void TalkMonica(Game& g) {
    SayLine(g, "モニカ", {"私は旅の途中で、偶然この村を見つけたの。",
                         "静かでいい村よね。気に入っちゃった。",
                         "ここに住もうかなって考えてるところなの。"});
}

constexpr ShopOffer kNight[] = {
    {"1] 泊まる　10Gold\n", kOneNight, 10},
};
constexpr ShopDef kInn{"宿屋の主人：「何にもないとこだけど、ごゆっくりどうぞ。」\n", "----<<宿屋【宿屋本舗】>>----\n",
                       kNight, "----------------------------\n"};

// クライブ's offer, asked until 1 or 0; any other number shows the menu again without a word.
constexpr SelectMenu kOfferMenu{.Lines = kYesNoLines, .Choices = kYesNoChoices, .Invalid = InvalidChoice::Quiet};

void CliveOffer(Game& g) {
    SayLine(g, "クライブ", {"お前、革命軍のランベルトだな？俺を革命軍に入れろ。"});
    if (AskSelectMenu(g, kOfferMenu) == 1) {
        RecruitCompanion(g, CompanionId::Clive, 3);
    } else {
        SayLine(g, "クライブ", {"きっと後悔するぞ。"});
    }
}

// Every visit draws one chance in eight, also after クライブ has joined.
void GoToInn(Game& g) {
    int d = RandomMod(g, 8);
    if (d == 0 && g.state.CliveJoined == 0) CliveOffer(g);
    RunInn(g, kInn);
}

constexpr TownHubLine kServiceLines[] = {
    {1, "1] ステータスを見る\n", kAlways, OpenService(HubService::Status)},
    {2, "2] 町の人の話を聞く\n", kAlways, OpenService(HubService::Talk)},
    {3, "3] 宿屋に行く\n", kAlways, RunStep(GoToInn)},
};

constexpr TownHubLine kHubLines[] = {
    {4, "4] カクの町に行く\n", kAlways, GoByRoad(RouteId::KakuNamelessVillage, RouteEnd::B)},
};

constexpr TownResident kResidents[] = {
    {"1] 長老のクロヴィスと話す\n", nullptr, TalkClovis},
    {"2] 信仰心の厚いマロンと話す\n", nullptr, TalkMaron},
    {"3] 旅人のモニカと話す\n", nullptr, TalkMonica},
};

constexpr TownDef kNamelessVillage{
    .Scene = SceneId::NamelessVillage,
    .Banner = "---------【名も無き村】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 5,
    .QuitLine = "5] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .ServiceLines = kServiceLines,
    .SaveLine = "0] ゲームをセーブする\n",
    .ClampsGold = false,
};

}  // namespace

void VillageNameless(Game& g) { RunTown(g, kNamelessVillage); }

}  // namespace lambert
