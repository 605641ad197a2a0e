// Mints, the first town of the journey: the road to Teim is always open, the road to Galia opens
// once ゲン has told of the village, the road to the castle town at the last stage of the story.
#include "core/console_io.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

void TalkZeibel(Game& g) {
    SayLine(g, "ツァイベル", {"僕は先生の一番弟子なんだ。",
                             "先生が革命軍にいる限り、革命軍が負けるはずがないよ。"});
}

void TalkGen(Game& g) {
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

constexpr ShopOffer kWeapons[] = {
    {"1] ロングソード(1)　　100Gold\n", Goods(WeaponId::LongSword), 100},
    {"2] バトルアクス(2)  　200Gold\n", Goods(WeaponId::BattleAxe), 200},
};
constexpr ShopOffer kArmors[] = {
    {"1] スチールアーマー　150Gold\n", Goods(ArmorId::SteelArmor), 150},
    {"2] アイアンアーマー　280Gold\n", Goods(ArmorId::IronArmor), 280},
    {"3] スチールシールド   80Gold\n", Goods(ShieldId::SteelShield), 80},
    {"4] アイアンシールド　150Gold\n", Goods(ShieldId::IronShield), 150},
};
constexpr ShopOffer kItems[] = {
    {"1] 天使の涙　　　　 50Gold\n", Goods(ItemId::AngelTear), 50},
    {"2] 気力の壷　　　　 80Gold\n", Goods(ItemId::SpiritPot), 80},
    {"3] リターンリング　100Gold\n", Goods(ItemId::ReturnRing), 100},
};
constexpr ShopOffer kCrystals[] = {
    {"1] ヒール　　　　 　　　200Gold\n", Goods(CrystalId::Heal), 200},
    {"2] パワーアップ　　　　1000Gold\n", Goods(CrystalId::PowerUp), 1000},
    {"3] ディフェンスアップ　1000Gold\n", Goods(CrystalId::DefenseUp), 1000},
};
constexpr ShopOffer kNight[] = {
    {"1] 泊まる　50Gold\n", kOneNight, 50},
};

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
                   "------<<武器屋【最強伝説】>>------\n", kWeapons, "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「きっとあなたにピッタリの防具が見つかりますよ。」\n\n",
                  "------<<防具屋【保護天国】>>------\n", kArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「道具は冒険の基本だよ。」\n", "-----<<道具屋【冒険主義】>>-----\n", kItems,
                 "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「これからクリスタルが必要になるわ。」\n",
                    "---<<クリスタル屋【奇妙奇天烈】>>---\n", kCrystals, "------------------------------------\n"},
    .Inn = {"宿屋の主人：「冒険はゆっくり休んでからどうぞ。」\n", "-----<<宿屋【旅福亭】>>-----\n", kNight,
            "----------------------------\n"},
    .EventWord = &GameState::MintsEvents,
};

}  // namespace

void TownMints(Game& g) { RunTown(g, kMints); }

}  // namespace lambert
