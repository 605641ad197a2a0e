// Mints, the first town of the journey: the road to Teim is always open, the road to Galia opens
// once ゲン has told of the village, the road to the castle town at the last stage of the story.
#include "core/console_io.h"
#include "places/mints_shops.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

void TalkZeibel(Game& g) {
    SayLine(g, "ツァイベル", {"僕は先生の一番弟子なんだ。",
                             "先生が革命軍にいる限り、革命軍が負けるはずがないよ。"});
}

void TalkGen(Game& g) {
    // StoryProgress is compared as int16_t against StoryStage values. At exactly JoinedRebels ゲン
    // only chats, since that test comes first. Otherwise, from CastleTaken on, he points south and
    // marks event 2 of MintsEvents, the gate of menu entry 9. At any other stage he says nothing.
    if (g.state.StoryProgress == static_cast<int16_t>(StoryStage::JoinedRebels)) {
        SayLine(g, "ゲン", {"最近、帝国の治安がどんどん悪くなってるよな。",
                           "こういう時こそ、金儲けのチャンスかもしれないぜ。"});
    } else if (g.state.StoryProgress >= static_cast<int16_t>(StoryStage::CastleTaken)) {
        // This line has no closing bracket.
        Print(g, "ゲン：\n");
        PrintAndWait(g, " 「ここから南に行くと【ガリアの村】があるぞ。 [▼]");
        MarkEventDone(g.state.MintsEvents, 2);
    }
}

void TalkTony(Game& g) {
    SayLine(g, "トニー", {"この地方にしかいないミンツギツネが、最近ちっとも姿を見せないんだ。",
                         "いったいどうしたんだろう？"});
}

// Each line is typed number, text, gate and road. The numbers 8 to 10 run on to QuitNumber 11, so
// a new road means renumbering the quit entry. RouteEnd is this town's end of the road: A for
// MintsTeim, where Mints is named first, and B for ValenciaMints, where it is named second.
constexpr TownHubLine kHubLines[] = {
    {8, " 8] 港町テイムに向かう\n", kAlways, GoByRoad(RouteId::MintsTeim, RouteEnd::A)},
    {9, " 9] ガリアの村に向かう\n", EventDone(&GameState::MintsEvents, 2), GoByRoad(RouteId::MintsGalia, RouteEnd::A)},
    {10, "10] バレンシア城下町に向かう\n", ProgressAtLeast(static_cast<int16_t>(StoryStage::SonPact)),
     GoByRoad(RouteId::ValenciaMints, RouteEnd::B)},
};

constexpr TownResident kResidents[] = {
    {"1] 優等生ツァイベルと話す\n", nullptr, TalkZeibel},
    {"2] お調子者のゲンと話す\n", nullptr, TalkGen},
    {"3] 動物好きなトニーと話す\n", nullptr, TalkTony},
};

// Each shop is greeting, banner, stock and footer, with the stock tables from mints_shops.h. The
// weapon and armor greetings end in two newlines because RunWeaponShop and RunArmorShop print no
// blank line after the greeting. The item, crystal and inn runners add that newline themselves.
constexpr TownDef kMints{
    .Scene = SceneId::Mints,
    .Banner = "---------【ミンツの町】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 11,
    .QuitLine = "11] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextA,
    .WeaponShop = {"武器屋のオヤジ：「きっとあなたにピッタリの武器が見つかりますよ。」\n\n",
                   "------<<武器屋【最強伝説】>>------\n", kMintsWeapons, "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「きっとあなたにピッタリの防具が見つかりますよ。」\n\n",
                  "------<<防具屋【保護天国】>>------\n", kMintsArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「道具は冒険の基本だよ。」\n", "-----<<道具屋【冒険主義】>>-----\n", kMintsItems,
                 "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「これからクリスタルが必要になるわ。」\n",
                    "---<<クリスタル屋【奇妙奇天烈】>>---\n", kMintsCrystals, "------------------------------------\n"},
    .Inn = {"宿屋の主人：「冒険はゆっくり休んでからどうぞ。」\n", "-----<<宿屋【旅福亭】>>-----\n", kMintsNight,
            "----------------------------\n"},
    .EventWord = &GameState::MintsEvents,
};

}  // namespace

void TownMints(Game& g) { RunTown(g, kMints); }

}  // namespace lambert
