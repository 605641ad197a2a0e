// Tenroukaku, the city north of Nagisaan: its city hall carries the rescue of the kidnapped mayor
// and the alliance that follows. The townspeople only talk.
#include "core/console_io.h"
#include "places/town.h"
#include "places/towns.h"
#include "story/scenes.h"

namespace lambert {

namespace {

// 平蔵, 竜之心 and 紀家 only talk, with the same line every time, and mark no event.
void TalkHeizo(Game& g) { SayLine(g, "平蔵", {"悪いな。俺にはもう雇い主がいるんだ。"}); }

void TalkRyunoshin(Game& g) {
    SayLine(g, "竜之心", {"この世にわしほどの金持ちはおらんじゃろう。ふぉっふぉっふぉっ。"});
}

void TalkKinoie(Game& g) {
    SayLine(g, "紀家", {"この地の文化は他の地方とは少々異なり、独自の発展を遂げてきました。",
                       "それを研究するのが私の仕事です。"});
}

// Both hub lines are always shown. The rescue and the alliance are handled in
// RunTenroukakuCityHall, not in this file.
constexpr TownHubLine kHubLines[] = {
    {8, " 8] 天楼閣市館に向かう\n", kAlways, RunStep(RunTenroukakuCityHall)},
    {9, " 9] 渚庵の町に向かう\n", kAlways, GoByRoad(RouteId::NagisaanTenroukaku, RouteEnd::B)},
};

// No resident is ever hidden, so the menu numbers stay 1 to 3.
constexpr TownResident kResidents[] = {
    {"1] 用心棒の平蔵と話す\n", nullptr, TalkHeizo},
    {"2] 大富豪の竜之心と話す\n", nullptr, TalkRyunoshin},
    {"3] 国学者の紀家と話す\n", nullptr, TalkKinoie},
};

// Tenroukaku's own stock, not shared with another town. Each printed price matches its Price
// field.
constexpr ShopOffer kWeapons[] = {
    {"1] 正宗(0)   　　5500Gold\n", Goods(WeaponId::Masamune), 5500},
    {"2] 天の村雲(4)　 6000Gold\n", Goods(WeaponId::AmeNoMurakumo), 6000},
};
constexpr ShopOffer kArmors[] = {
    {"1] 赤松の具足　　5500Gold\n", Goods(ArmorId::AkamatsuArmor), 5500},
    {"2] 如月の具足　　6500Gold\n", Goods(ArmorId::KisaragiArmor), 6500},
    {"3] 龍の篭手 　 　3300Gold\n", Goods(ShieldId::DragonGauntlet), 3300},
    {"4] 源氏の篭手  　3800Gold\n", Goods(ShieldId::GenjiGauntlet), 3800},
};
// The item prices sit between Siria's (400 to 700) and Son's (600 to 900).
constexpr ShopOffer kItems[] = {
    {"1] 天使の涙　　　　500Gold\n", Goods(ItemId::AngelTear), 500},
    {"2] 気力の壷　　　　700Gold\n", Goods(ItemId::SpiritPot), 700},
    {"3] リターンリング　800Gold\n", Goods(ItemId::ReturnRing), 800},
};
constexpr ShopOffer kCrystals[] = {
    {"1] 電光石火        10000Gold\n", Goods(CrystalId::LightningSpeed), 10000},
    {"2] スピードアップ   5000Gold\n", Goods(CrystalId::SpeedUp), 5000},
    {"3] WPアップ         1500Gold\n", Goods(CrystalId::WpUp), 1500},
};
// The Tenroukaku inn charges 600 a night.
constexpr ShopOffer kNight[] = {
    {"1] 泊まる　600Gold\n", kOneNight, 600},
};

// EventWord is left at its default here, because no hub line or talk in this file tests or marks
// an event word.
constexpr TownDef kTenroukaku{
    .Scene = SceneId::Tenroukaku,
    .Banner = "---------【天楼閣市】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 10,
    .QuitLine = "10] ゲームを終了する\n",
    .HubFooter = kHubFooter31,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「うちは他では売ってない刀を売ってるよ。」\n\n", "------<<武器屋【軍神】>>------\n",
                   kWeapons, "------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「まずは体を守らないとね。」\n\n", "------<<防具屋【神風】>>------\n", kArmors,
                  "------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「一通り揃えておくと安心ですよ。」\n", "----<<道具屋【完売御礼】>>----\n", kItems,
                 "------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「力よりスピードで勝負ですよ。」\n",
                    "-----<<クリスタル屋【愉快】>>-----\n", kCrystals, "----------------------------------\n"},
    .Inn = {"宿屋の主人：「最高級の部屋を御用意しております。」\n", "----<<宿屋【富士】>>----\n", kNight,
            "------------------------\n"},
};

}  // namespace

// The town runs through RunTown until an action sets LeaveScene.
void TownTenroukaku(Game& g) { RunTown(g, kTenroukaku); }

}  // namespace lambert
