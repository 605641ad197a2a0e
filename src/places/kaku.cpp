// Kaku, home of ロック the stone-taking master, who joins the revolutionary army when the hero beats
// him at his game. Two townsmen tell of the roads west to the Kirov checkpoint and south to the
// nameless village. Nothing here follows the story.
#include "core/console_io.h"
#include "core/main_loop.h"
#include "places/companions.h"
#include "places/town.h"
#include "places/towns.h"
#include "places/tristan_kaku_shops.h"
#include "story/scenes.h"

namespace lambert {

namespace {

void TalkTony(Game& g) {
    SayLine(g, "トニー", {"俺はこの町から西にある【キーロフの関所】で働いていたんだが、",
                         "仕事が面倒になって辞めちまったよ。"});
    MarkEventDone(g.state.KakuEvents, 2);
}

void RockWins(Game& g) {
    // This line has no closing bracket.
    Print(g, "ロック：\n");
    PrintAndWait(g, " 「また勝負したくなったら、いつでも声をかけてよ。 [▼]");
}

void RockLoses(Game& g) {
    SayLine(g, "ロック", {"まいったなあ、僕の負けだよ。約束どおり、何でも言うことを聞くよ。"});
    SayLine(g, "ランベルト", {"それなら、俺たち革命軍に入ってくれないか？"});
    SayLine(g, "ロック", {"革命軍には前から興味があったんだ。喜んで入らせてもらうよ。"}, 3);
    RecruitCompanion(g, CompanionId::Rock, 3);
}

constexpr SelectMenu kChallengeMenu{.Lines = kYesNoLines, .Choices = kYesNoChoices};

void TalkRock(Game& g) {
    SayLine(g, "ロック", {"ねえ、僕と石取りゲームで勝負しようよ。",
                         "もし君が勝ったら、何でも言うことを聞いてあげるよ。勝負する？"});
    if (AskSelectMenu(g, kChallengeMenu) == 1) {
        // Only a game played to its end can clear this.
        g.stoneGame.OpponentWon = 1;
        RunStoneGame(g);
        if (g.stoneGame.OpponentWon == 0) {
            RockLoses(g);
        } else {
            RockWins(g);
        }
        return;
    }
    // This line has no closing bracket.
    Print(g, "ロック：\n");
    PrintAndWait(g, " 「勝負したくなったら、いつでも声をかけてよ。 [▼]");
}

void TalkMac(Game& g) {
    SayLine(g, "マック", {"この町から南に【名も無き村】があるんだ。",
                         "みんな信じてくれないけど、俺は絶対にあると思うんだよな。"});
    MarkEventDone(g.state.KakuEvents, 3);
}

constexpr TownHubLine kHubLines[] = {
    // Road 18 joins Kaku to Tristan as road 16 does; Kaku sends the hero onto 18 only.
    {8, " 8] トリスタン市に行く\n", kAlways, GoByRoad(RouteId::TristanKakuFromKaku, RouteEnd::B)},
    {9, " 9] キーロフの関所に向かう\n", EventDone(&GameState::KakuEvents, 2),
     GoByRoad(RouteId::KakuKirov, RouteEnd::A)},
    {10, "10] 名も無き村に向かう\n", EventDone(&GameState::KakuEvents, 3),
     GoByRoad(RouteId::KakuNamelessVillage, RouteEnd::A)},
};

constexpr TownResident kResidents[] = {
    {"1] 怠惰なトニーと話す\n", nullptr, TalkTony},
    {"2] 石取り名人のロックと話す\n", &GameState::RockJoined, TalkRock},
    {"3] 自信家のマックと話す\n", nullptr, TalkMac},
};

constexpr ShopOffer kWeapons[] = {
    {"1] 風斬りの短剣(4)   　2600Gold\n", Goods(WeaponId::WindCutterDagger), 2600},
    {"2] ファイアファング(2) 3200Gold\n", Goods(WeaponId::FireFang), 3200},
};
constexpr ShopOffer kArmors[] = {
    {"1] ナイトプレート　 2200Gold\n", Goods(ArmorId::KnightPlate), 2200},
    {"2] リ・デルト　　　 2700Gold\n", Goods(ArmorId::RiDelt), 2700},
    {"3] リッチバックラー 1400Gold\n", Goods(ShieldId::RichBuckler), 1400},
    {"4] オリハルコンの盾 1650Gold\n", Goods(ShieldId::OrichalcumShield), 1650},
};

constexpr const char* kFooter34 = "----------------------------------\n";

constexpr TownDef kKaku{
    .Scene = SceneId::Kaku,
    .Banner = "---------【カクの町】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 11,
    .QuitLine = "11] ゲームを終了する\n",
    .HubFooter = kHubFooter31,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「いらっしゃいませ。よーく見てって下さい。」\n\n",
                   "-------<<武器屋【至上初】>>-------\n", kWeapons, kFooter34},
    .ArmorShop = {"防具屋の若者：「うちの防具はみーんなピッカピカですよ。」\n\n",
                  "------<<防具屋【明鏡止水】>>------\n", kArmors, kFooter34},
    .ItemShop = {"道具屋のオバサン：「何か買ってて下さいな。」\n", "------<<道具屋【赤丸青丸】>>------\n", kTristanKakuItems,
                 "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「あなた、クリスタルを求めてますね？」\n",
                    "---<<クリスタル屋【画竜点睛】>>---\n", kTristanKakuCrystals, kFooter34},
    .Inn = {"宿屋の主人：「ごゆっくりどうぞ。」\n", "-----<<宿屋【未亡人】>>-----\n", kTristanKakuNight,
            "----------------------------\n"},
    .EventWord = &GameState::KakuEvents,
};

}  // namespace

void TownKaku(Game& g) { RunTown(g, kKaku); }

}  // namespace lambert
