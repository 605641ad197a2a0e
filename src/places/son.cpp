// ソン自治区, the autonomous region before the capital: the chief's house holds the last chapter of
// the war, キム's number puzzle can win him over, and the armor-smith フェイ forges the god armor
// from the mysterious ore once リー has told of him.
#include "core/catalogue.h"
#include "core/console_io.h"
#include "places/town.h"
#include "places/towns.h"
#include "story/scenes.h"
#include "story/story.h"

namespace lambert {

namespace {

constexpr int kLeeToldOfFei = 2;

void TalkRin(Game& g) {
    SayLine(g, "リン", {"あんた、解放軍のリーダーだろう？こんな所に何の用だ？",
                       "まさか、この自治区まで攻めるつもりじゃないだろうな。"});
}

void TalkLee(Game& g) {
    // The text depends only on whether the ore is Held. The event is marked either way, so the
    // house opens even before the ore is carried.
    if (g.state.MysteriousOre == static_cast<int16_t>(OreState::Held)) {
        SayLine(g, "リー", {"町外れにフェイっていう腕のいい鎧職人が住んでるんだ。",
                           "今は家にいるみたいだけど、滅多に鎧は作らないらしいぜ。"});
    } else {
        SayLine(g, "リー", {"町外れにフェイっていう腕のいい鎧職人が住んでるんだ。",
                           "でも今は留守にしてるから、行っても無駄だと思うぜ。",
                           "それに、滅多に鎧は作らないらしいしな。"});
    }
    MarkEventDone(g.state.SonEvents, kLeeToldOfFei);
}

// The ore becomes the god armor; the armor worn before is replaced without a refund.
void ForgeGodArmor(Game& g) {
    // The armor id, defense 95 and trade-in 10000 are set together, so a later trade-in purchase
    // counts this armor at 10000. Weapon and shield are left as they are.
    g.state.Armor = static_cast<int16_t>(ArmorId::GodArmor);
    g.state.ArmorDefense = 95;
    g.state.ArmorTradeIn = 10000;
    // Once the ore is Forged, the Held tests in TalkLee and VisitFeiHouse fail. The forging cannot
    // play twice, and later visits find the house empty.
    g.state.MysteriousOre = static_cast<int16_t>(OreState::Forged);
}

// The beats play in order. Change(ForgeGodArmor) comes last, so the armor and ore change only
// after the whole dialogue and the item notice are shown.
constexpr StoryBeat kForging[] = {
    Say("ランベルト", "ごめんください。"),
    Say("フェイ", "何の用だ？"),
    Say("ランベルト", "腕のいい鎧職人がいると聞いて来ました。"),
    Say("フェイ", "悪いが、今は誰に頼まれても鎧は作らん。"),
    Say("フェイ", "・・・ん？お前が持っているその鉱石、ちょっと見せてくれんか。"),
    Say("ランベルト", "これですか？"),
    Say("フェイ", "こ、これはダマスクスではないか！これなら素晴らしい鎧が作れるぞ。"),
    Say("フェイ", "頼む、その鉱石をわしに譲ってくれんか？"),
    Say("ランベルト", "ええ、構いませんよ。"),
    Say("フェイ", "久しぶりに腕が鳴るわい。しばらく待っておれ。", 3),
    Break("【数時間後】 [▼]"),
    Say("フェイ", "待たせたな。わしが作った中で最高の鎧だ。持っていけ。"),
    Say("ランベルト", "本当にいただいてもいいんですか？"),
    Say("フェイ", "ああ。また良い鎧が作れただけで、わしは満足じゃ。"),
    Say("ランベルト", "ありがとうございます。"),
    Item(" 【神の鎧を手に入れた】 [▼]"),
    Change(ForgeGodArmor),
};

void VisitFeiHouse(Game& g) {
    // Only a Held ore starts the forging. Any other ore state, none or Forged, gets the same
    // empty-house line.
    if (g.state.MysteriousOre == static_cast<int16_t>(OreState::Held)) {
        PlayStoryBeats(g, kForging);
    } else {
        SayLine(g, "ランベルト", {"どうやら、留守みたいだな。"});
    }
}

// The chief's house is always listed. The house at number 10 needs リー's talk first.
constexpr TownHubLine kHubLines[] = {
    {8, " 8] 虎龍門の関所に向かう\n", kAlways, GoByRoad(RouteId::KoryumonSon, RouteEnd::B)},
    {9, " 9] 首長の家に行く\n", kAlways, RunStep(RunSonChiefHouse)},
    {10, "10] フェイの家に行く\n", EventDone(&GameState::SonEvents, kLeeToldOfFei), RunStep(VisitFeiHouse)},
};

// キム's puzzle ends the talk menu whatever its outcome.
constexpr TownResident kResidents[] = {
    {"1] 疑心暗鬼なリンと話す\n", nullptr, TalkRin},
    {"2] ゲーム好きなキムと話す\n", &GameState::KimJoined, RunNumberPuzzle},
    {"3] 格闘家のリーと話す\n", nullptr, TalkLee},
};

// The printed Line and the charged Price are separate fields. Changing a price means editing both,
// as with 8000 here.
constexpr ShopOffer kWeapons[] = {
    {"1] エクスカリバー(6)  8000Gold\n", Goods(WeaponId::Excalibur), 8000},
    {"2] 竜王の剣(5)　 　  10000Gold\n", Goods(WeaponId::DragonKingSword), 10000},
};
constexpr ShopOffer kArmors[] = {
    {"1] 皇帝の鎧　　8000Gold\n", Goods(ArmorId::EmperorArmor), 8000},
    {"2] 竜王の鎧　　9000Gold\n", Goods(ArmorId::DragonKingArmor), 9000},
    {"3] 皇帝の盾 　 4500Gold\n", Goods(ShieldId::EmperorShield), 4500},
    {"4] 竜王の盾  　5200Gold\n", Goods(ShieldId::DragonKingShield), 5200},
};
constexpr ShopOffer kItems[] = {
    {"1] 天使の涙　　　　600Gold\n", Goods(ItemId::AngelTear), 600},
    {"2] 気力の壷　　　　800Gold\n", Goods(ItemId::SpiritPot), 800},
    {"3] リターンリング　900Gold\n", Goods(ItemId::ReturnRing), 900},
};
constexpr ShopOffer kCrystals[] = {
    {"1] 天魔閃光剣      15000Gold\n", Goods(CrystalId::HeavenFlashSword), 15000},
    {"2] スピードアップ   5000Gold\n", Goods(CrystalId::SpeedUp), 5000},
    {"3] HPアップ         1500Gold\n", Goods(CrystalId::HpUp), 1500},
};
// The Son inn charges 700 for a night, above the Gaia region's 500.
constexpr ShopOffer kNight[] = {
    {"1] 泊まる　700Gold\n", kOneNight, 700},
};

// The quit number 11 follows the last hub line, 10.
constexpr TownDef kSon{
    .Scene = SceneId::Son,
    .Banner = "--------【ソン自治区】---------\n",
    .HubLines = kHubLines,
    .QuitNumber = 11,
    .QuitLine = "11] ゲームを終了する\n",
    .HubFooter = kHubFooter31,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「買ってくか？」\n\n", "-------<<武器屋【呑気】>>-------\n", kWeapons,
                   "--------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「買います？」\n\n", "------<<防具屋【炎舞】>>------\n", kArmors,
                  "------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「ご入用ですか？」\n", "----<<道具屋【一攫千金】>>----\n", kItems,
                 "------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「あら、お客さん？」\n", "-----<<クリスタル屋【妖艶】>>-----\n", kCrystals,
                    "----------------------------------\n"},
    .Inn = {"宿屋の主人：「お泊りですか？」\n", "---<<宿屋【苑園荘】>>---\n", kNight, "------------------------\n"},
    .EventWord = &GameState::SonEvents,
};

}  // namespace

// The town runs through RunTown until some action sets LeaveScene.
void TownSon(Game& g) { RunTown(g, kSon); }

}  // namespace lambert
