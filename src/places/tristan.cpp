// Tristan, the city split into a rich district and a slum. Its city hall and its slum play the
// chapter of the alliance; its townspeople tell of the roads to Kaku and to the Tower of Revenge
// and, once the mayor has turned the hero away, of the slum.
#include "core/console_io.h"
#include "core/main_loop.h"
#include "places/town.h"
#include "places/towns.h"
#include "places/tristan_kaku_shops.h"
#include "story/scenes.h"

namespace lambert {

namespace {

void TalkSaxon(Game& g) {
    SayLine(g, "サクソン", {"ここから南に行くと【カクの町】がある。",
                           "俺の初恋が終わった町さ・・・。"});
    MarkEventDone(g.state.TristanEvents, 2);
}

void TalkSunny(Game& g) {
    SayLine(g, "サニー", {"ここから西に【復讐の塔】という塔が建っているの。",
                         "そこには伝説の生き物が住んでいて、",
                         "とんでもない物を持っているって話よ。"});
    MarkEventDone(g.state.TristanEvents, 3);
}

void TalkBix(Game& g) {
    if (g.state.StoryProgress == static_cast<int16_t>(StoryStage::TristanRefused)) {
        SayLine(g, "ビックス", {"ゴホッ、ゴホッ。この町は【富豪区】と【貧民区】に分かれているんだ。",
                               "貧民区はあっちの方だよ。ゴホッ。"});
        MarkEventDone(g.state.TristanEvents, 5);
    } else {
        SayLine(g, "ビックス", {"ゴホッ、ゴホッ。どうも悪い風邪がはやっているみたいだ。",
                               "昨日から咳が止まらなくてね。ゴホッ。"});
    }
}

constexpr TownHubLine kHubLines[] = {
    {8, " 8] トリスタン市館に行く\n", kAlways, RunStep(RunTristanCityHall)},
    {9, " 9] ウータイの関所に向かう\n", kAlways, GoByRoad(RouteId::UtaiTristan, RouteEnd::B)},
    // Road 16 is Tristan's way to Kaku; road 18 is the way back from Kaku.
    {10, "10] カクの町に向かう\n", EventDone(&GameState::TristanEvents, 2),
     GoByRoad(RouteId::TristanKakuFromTristan, RouteEnd::A)},
    {11, "11] 復讐の塔に向かう\n", EventDone(&GameState::TristanEvents, 3),
     GoByRoad(RouteId::TristanTowerOfRevenge, RouteEnd::A)},
    {12, "12] 貧民区に行く\n", EventDone(&GameState::TristanEvents, 5), RunStep(RunTristanSlum)},
};

// Numbered 1 to 3 in list order; with no joined flag, none is ever hidden.
constexpr TownResident kResidents[] = {
    {"1] 哀愁のサクソンと話す\n", nullptr, TalkSaxon},
    {"2] 物知りなサニーと話す\n", nullptr, TalkSunny},
    {"3] 病気がちなビックスと話す\n", nullptr, TalkBix},
};

// The price appears both in the printed line and as the number, so a change needs both.
constexpr ShopOffer kWeapons[] = {
    {"1] 龍牙棍(3)   　　　　2400Gold\n", Goods(WeaponId::DragonFangStaff), 2400},
    {"2] ファイアファング(2) 3200Gold\n", Goods(WeaponId::FireFang), 3200},
};
constexpr ShopOffer kArmors[] = {
    {"1] アンチトーガ　　 2000Gold\n", Goods(ArmorId::AntiToga), 2000},
    {"2] リ・デルト　　　 2700Gold\n", Goods(ArmorId::RiDelt), 2700},
    {"3] ジルコンシールド 1300Gold\n", Goods(ShieldId::ZirconShield), 1300},
    {"4] オリハルコンの盾 1650Gold\n", Goods(ShieldId::OrichalcumShield), 1650},
};

constexpr const char* kFooter34 = "----------------------------------\n";

// Leaves the hub's fixed part at its defaults: the seven services, saving on 0, gold clamped each
// pass and a message on an invalid number. Items, crystals and the night come from the lists
// shared with Kaku.
constexpr TownDef kTristan{
    .Scene = SceneId::Tristan,
    .Banner = "--------【トリスタン市】---------\n",
    .HubLines = kHubLines,
    .QuitNumber = 13,
    .QuitLine = "13] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「トリスタンは武器の宝庫です。」\n\n", "------<<武器屋【無双主義】>>------\n",
                   kWeapons, kFooter34},
    .ArmorShop = {"防具屋の若者：「トリスタンと言えば防具。防具と言えばトリスタンです。」\n\n",
                  "------<<防具屋【四面楚歌】>>------\n", kArmors, kFooter34},
    .ItemShop = {"道具屋のオバサン：「ご入用ですか？」\n", "------<<道具屋【吉日生活】>>------\n", kTristanKakuItems,
                 "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「どんなクリスタルが必要？」\n", "---<<クリスタル屋【馬耳東風】>>---\n",
                    kTristanKakuCrystals, kFooter34},
    .Inn = {"宿屋の主人：「ゆっくり休んでいきな。」\n", "-----<<宿屋【流浪人】>>-----\n", kTristanKakuNight,
            "----------------------------\n"},
    .EventWord = &GameState::TristanEvents,
};

}  // namespace

// Returns once a road, a step, quitting or a lost fight ends the hub.
void TownTristan(Game& g) { RunTown(g, kTristan); }

}  // namespace lambert
