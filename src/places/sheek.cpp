// Sheek, the crossroads north of Teim. The guide セイヤ opens the road to the Paris checkpoint;
// the collector テッド opens the road to Mount Marc and joins once its light orb is brought.
#include "core/console_io.h"
#include "places/companions.h"
#include "places/galia_shops.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

// The events of Sheek's word.
constexpr int16_t kQuestAccepted = 2;
// kToldOfParis gates menu entry 9. kQuestAccepted gates menu entry 10 and decides TalkTed's first
// branch.
constexpr int16_t kToldOfParis = 3;
constexpr int16_t kLightOrbTaken = 5;  // recorded on Mount Marc's summit

// A result of 1 counts as yes in TalkTed; any other result is treated as no and leaves the quest
// unaccepted.
constexpr SelectMenu kQuestMenu{.Lines = kYesNoLines, .Choices = kYesNoChoices, .BlankLine = true};

void TalkTed(Game& g) {
    // The word is read once, so accepting the quest in this call still finishes in the first
    // branch. The reminder line shows only from the next talk.
    const int16_t events = g.state.SheekEvents;
    if (!IsEventDone(events, kQuestAccepted)) {
        SayLine(g, "ランベルト", {"そこの君、革命軍に入いらないか？"});
        SayLine(g, "テッド", {"革命軍？う～ん、どうしようかな。。。そうだ！この町から北東にある",
                             "【マルク山】に行って【光の玉】を取ってきてくれるなら、革命軍に入",
                             "ってもいいよ。取ってきてくれる？"});
        if (AskSelectMenu(g, kQuestMenu) == 1) {
            MarkEventDone(g.state.SheekEvents, kQuestAccepted);
            SayLine(g, "テッド", {"それじゃ、ヨロシク。"});
        } else {
            SayLine(g, "テッド", {"気が変わったらいつでも声をかけてよ。"});
        }
    } else if (!IsEventDone(events, kLightOrbTaken)) {
        SayLine(g, "テッド", {"早く【光の玉】を取ってきてよ。"});
    } else {
        // Reached with kQuestAccepted and kLightOrbTaken both set; テッド thanks the player and is
        // recruited.
        SayLine(g, "テッド", {"確かに【光の玉】だ。ありがとう。約束通り革命軍に入るよ。"}, 3);
        RecruitCompanion(g, CompanionId::Ted, 3);
    }
}

void TalkTam(Game& g) { SayLine(g, "タム", {"帝国では今カードゲームが大流行なんだ。やってみると面白いよ。"}); }

void TalkSeiya(Game& g) {
    // The second line opens with a blank before the ideographic space, unlike other speeches.
    SaySpeech(g, "セイヤ",
              "この町から北西に行ったところに【パリスの関所】があって、そこから\n"
              "連邦領に行けるよ。今は関所を自由に通れるよ。",
              2, kSpeechNarrowIndent);
    // Every talk marks kToldOfParis, opening the road to the Paris checkpoint.
    MarkEventDone(g.state.SheekEvents, kToldOfParis);
}

// Numbers 8 to 10 run on to QuitNumber 11. Teim is end B of TeimSheek, while Paris and Mount Marc
// start here at end A.
constexpr TownHubLine kHubLines[] = {
    {8, " 8] 港町テイムに向かう\n", kAlways, GoByRoad(RouteId::TeimSheek, RouteEnd::B)},
    {9, " 9] パリスの関所に向かう\n", EventDone(&GameState::SheekEvents, kToldOfParis),
     GoByRoad(RouteId::SheekParis, RouteEnd::A)},
    {10, "10] マルク山に向かう\n", EventDone(&GameState::SheekEvents, kQuestAccepted),
     GoByRoad(RouteId::SheekMountMarc, RouteEnd::A)},
};

constexpr TownResident kResidents[] = {
    {"1] コレクターのテッドと話す\n", &GameState::TedJoined, TalkTed},
    {"2] カードマニアのタムと話す\n", nullptr, TalkTam},
    {"3] 道案内が好きなセイヤと話す\n", nullptr, TalkSeiya},
};

// Sheek has its own weapons, armor and inn. Its item and crystal shops reuse kGaliaItems and
// kGaliaCrystals from galia_shops.h, so editing those tables changes Sheek's stock too.
constexpr ShopOffer kWeapons[] = {
    {"1] 蒼竜刀(1)  　　　　300Gold\n", Goods(WeaponId::AzureDragonBlade), 300},
    {"2] バスターソード(2)  500Gold\n", Goods(WeaponId::BusterSword), 500},
};
// BuyWithTradeIn counts the held piece's trade-in value. For example, with 300 Gold and armor
// worth 60 in trade-in, シルバーアーマー at 450 is refused, since 60 + 300 - 450 < 0.
constexpr ShopOffer kArmors[] = {
    {"1] 大地の鎧　　　　　350Gold\n", Goods(ArmorId::EarthArmor), 350},
    {"2] シルバーアーマー　450Gold\n", Goods(ArmorId::SilverArmor), 450},
    {"3] ファイアウォール　200Gold\n", Goods(ShieldId::FireWall), 200},
    {"4] シルバーシールド　320Gold\n", Goods(ShieldId::SilverShield), 320},
};
// With 99 Gold the stay is refused, since 99 - 100 < 0, and HP and WP are not restored.
constexpr ShopOffer kNight[] = {
    {"1] 泊まる　100Gold\n", kOneNight, 100},
};

// Each shop's closing line is as wide as its banner.
constexpr TownDef kSheek{
    .Scene = SceneId::Sheek,
    .Banner = "---------【シークの町】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 11,
    .QuitLine = "11] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextA,
    .WeaponShop = {"武器屋のオヤジ：「かっこいい武器を持ってないともてませんよ。」\n\n",
                   "----<<武器屋【オシャレ泥棒】>>----\n", kWeapons, "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「かっこいい防具を持ってないともてませんよ。」\n\n",
                  "-------<<防具屋【お守り】>>-------\n", kArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「道具は冒険の基本だよ。」\n", "-----<<道具屋【不安解消】>>-----\n", kGaliaItems,
                 "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「クリスタルはただのアクセサリじゃないわよ。」\n",
                    "-----<<クリスタル屋【好奇心】>>-----\n", kGaliaCrystals, "------------------------------------\n"},
    .Inn = {"宿屋の主人：「今夜はお泊りですか？」\n", "----<<宿屋【幸福来店】>>----\n", kNight,
            "----------------------------\n"},
    .EventWord = &GameState::SheekEvents,
};

}  // namespace

void TownSheek(Game& g) { RunTown(g, kSheek); }

}  // namespace lambert
