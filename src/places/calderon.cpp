// Calderon, the first city of the federation: the city hall carries the alliance, the murder of
// the mayor and the attack on the Paris checkpoint; between the two visits the city's inn gives
// a free night. Once the checkpoint is taken, scene 9 runs the ruined city instead.
#include "places/calderon.h"

#include "core/console_io.h"
#include "places/arles_daos_shops.h"
#include "places/companions.h"
#include "places/town.h"
#include "places/towns.h"
#include "story/scenes.h"

namespace lambert {

void AskMarcusToJoin(Game& g) {
    SayLine(g, "ランベルト", {"あなた、強そうですね。革命軍に入ってもらえませんか？"});
    // The test is inclusive: at Lv 15 he joins, while at Lv 14 he refuses and the state is left as
    // it was.
    if (g.state.Lv >= 15) {
        SayLine(g, "マルクス", {"ふむ。おぬしも相当腕が立つようだな。いいだろう。革命軍に入ろう。"});
        // RecruitCompanion uses its default three line breaks, adds マルクス's 1500 troops and one to
        // CompanionCount, and does nothing if MarcusJoined is already set.
        RecruitCompanion(g, CompanionId::Marcus);
    } else {
        SayLine(g, "マルクス", {"おぬし、まだまだ修行が足りんようだな。", "もう少しLVを上げて来い。話しはそれからだ。"});
    }
}

namespace {

void TalkTania(Game& g) {
    SayLine(g, "タニア", {"ここから南に行けば【アルルの町】があるわよ。", "私の生まれ故郷なの。あなたも一度行ってみるといいわ。"});
    // Event 2 is what menu entry 10 waits for, so the road to Arles appears only after this talk.
    MarkEventDone(g.state.CalderonEvents, 2);
}

void TalkAndy(Game& g) {
    SayLine(g, "アンディ", {"ここから西に行けば【ダオスの町】があるぜ。"});
    // Event 3 opens menu entry 11, the road to Daos, in the same way.
    MarkEventDone(g.state.CalderonEvents, 3);
}

// The mayor has paid for the hero's night before the signing: no gold, no inn menu.
void FreeNight(Game& g) {
    SayLine(g, "宿屋の主人", {"ランベルトさんだな。市長から話しは聞いてるよ。", "今夜はゆっくり休んでいきな。"}, 3);
    RestoreHpWp(g);
    PrintAndWait(g, "【翌日】 [▼]", 3);
    // Moving StoryProgress from AllianceAgreed to SigningDay means the InnOverride test built on
    // AllianceAgreed no longer matches.
    g.state.StoryProgress = static_cast<int16_t>(StoryStage::SigningDay);
}

// Entries 8 to 11 sit just below QuitNumber 12. The Paris road is taken from end B, since the
// Paris checkpoint leaves onto the same route from end A.
constexpr TownHubLine kHubLines[] = {
    {8, " 8] カルデロン市館に行く\n", kAlways, RunStep(RunCalderonCityHall)},
    {9, " 9] パリスの関所に向かう\n", kAlways, GoByRoad(RouteId::ParisCalderon, RouteEnd::B)},
    {10, "10] アルルの町に向かう\n", EventDone(&GameState::CalderonEvents, 2),
     GoByRoad(RouteId::CalderonArles, RouteEnd::A)},
    {11, "11] ダオスの町に向かう\n", EventDone(&GameState::CalderonEvents, 3),
     GoByRoad(RouteId::CalderonDaos, RouteEnd::A)},
};

constexpr TownResident kResidents[] = {
    {kCalderonTaniaLine, nullptr, TalkTania},
    {kCalderonAndyLine, nullptr, TalkAndy},
    {kCalderonMarcusLine, &GameState::MarcusJoined, AskMarcusToJoin},
};

constexpr ShopOffer kWeapons[] = {
    {"1] 菊一文字(3)  　　　800Gold\n", Goods(WeaponId::KikuIchimonji), 800},
    {"2] グーングニル(1)   1000Gold\n", Goods(WeaponId::Gungnir), 1000},
};
// Armors and shields share one list: entries 1 and 2 are ArmorId, and entries 3 and 4 are
// ShieldId.
constexpr ShopOffer kArmors[] = {
    {"1] メタルコート　　　650Gold\n", Goods(ArmorId::MetalCoat), 650},
    {"2] フルアーマー　　　900Gold\n", Goods(ArmorId::FullArmor), 900},
    {"3] カイトシールド　　500Gold\n", Goods(ShieldId::KiteShield), 500},
    {"4] ルーングローブ　　600Gold\n", Goods(ShieldId::RuneGlove), 600},
};

// Items, crystals and the paid inn night come from the lists shared with Arles and Daos; only the
// weapons and armors are Calderon's own.
constexpr TownDef kCalderon{
    .Scene = SceneId::Calderon,
    .Banner = "--------【カルデロン市】---------\n",
    .HubLines = kHubLines,
    .QuitNumber = 12,
    .QuitLine = "12] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「うちの品は天下一品だよ。」\n\n", "------<<武器屋【天下一品】>>------\n", kWeapons,
                   "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「軽くて安くて扱いやすい防具を扱ってます。」\n\n", "-------<<防具屋【御足労】>>-------\n",
                  kArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「寄ってらっしゃい、見てらっしゃい。」\n", "-----<<道具屋【商売繁盛】>>-----\n", kArlesDaosItems,
                 "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「クリスタルの力をなめちゃダメよ。」\n",
                    "-----<<クリスタル屋【魔力説】>>-----\n", kArlesDaosCrystals, "------------------------------------\n"},
    .Inn = {"宿屋の主人：「ゆっくり体を休めて、旅に備えてください。」\n", "----<<宿屋【催眠誘発】>>----\n", kArlesDaosNight,
            "----------------------------\n"},
    .EventWord = &GameState::CalderonEvents,
    .InnOverride = {ProgressIs(static_cast<int16_t>(StoryStage::AllianceAgreed)), FreeNight},
};

}  // namespace

// All of Calderon's behaviour runs through RunTown with the table above.
void TownCalderon(Game& g) { RunTown(g, kCalderon); }

}  // namespace lambert
