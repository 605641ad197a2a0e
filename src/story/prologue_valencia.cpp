// The second chapter of the prologue, in the empire's capital: the report at the knights' order
// once, then the town below the palace with its shops and inn until the hero goes to the palace,
// where the crown prince sends him against the revolutionary army.
#include "core/console_io.h"
#include "places/town.h"
#include "story/prologue.h"
#include "story/story.h"

namespace lambert {

namespace {

constexpr StoryBeat kReport[] = {
    Text("【バレンシア騎士団】", 2),
    Say("ランベルト", "ミスティの森の盗賊団討伐の任務、完了しました。"),
    Say("上官", "ご苦労だった。"),
    Say("上官", "今回の命令はレガード皇太子殿下から直々に下される。\n"
                "かなり困難な任務になりそうだ。\n"
                "町で十分に準備を整えてから王宮へ向かうように。"),
    Say("ランベルト", "了解しました。"),
};

constexpr StoryBeat kPalace[] = {
    Text("【バレンシア皇宮】", 2),
    Say("ランベルト", "騎士ランベルト、ただいま参上いたしました。"),
    Say("レガード皇太子", "うむ、よく来た。"),
    Say("ランベルト", "殿下御自ら私に命令を下されると伺いました。"),
    Say("レガード皇太子", "反帝国運動を行っている組織があるのを知っているか？"),
    Say("ランベルト", "【革命軍】と名乗っている者たちですね。"),
    Say("レガード皇太子", "そうだ。革命軍は日に日に勢力を増している。\n"
                          "このまま放っておけば、いずれ帝国の脅威となろう。\n"
                          "反乱の芽は早いうちに摘み取らねばならん。\n"
                          "ランベルト、革命軍を鎮圧せよ。"),
    Say("ランベルト", "はっ、かしこまりました。"),
    Say("レガード皇太子", "兵を1000人預ける。出発は明朝だ。"),
    Say("ランベルト", "はっ。それでは失礼いたします。"),
};

// The audience ends the chapter; the third follows in the same start, with nothing saved.
void VisitPalace(Game& g) {
    PlayStoryBeats(g, kPalace);
    g.flags.LeaveScene = 1;
    g.state.StoryProgress = static_cast<int16_t>(StoryStage::Expedition);
}

void TalkJohn(Game& g) {
    SayLine(g, "ジョン", {"もう質に入れる物なんて何も残ってないよ。", "なのに、もうすぐ税の取り立てが来るんだ・・・。"});
}

void TalkWinedge(Game& g) {
    SayLine(g, "ウィンエッジ", {"近頃、急に税が上がってのう。", "帝国は戦争でも始めるつもりなのかのう。"});
}

void TalkJinny(Game& g) {
    SayLine(g, "ジニー", {"税が上がったのには、どうやら【レガード皇太子】が絡んでるらしいよ。",
                          "皇太子は帝国軍の最高司令官だからね。",
                          "近いうちに戦争を起こすつもりなんじゃないかって噂さ。",
                          "まったく、物騒な話だよ。"});
}

// The capital's hub numbers its lines without a leading blank.
constexpr TownHubLine kServiceLines[] = {
    {1, "1] ステータスを見る\n", kAlways, OpenService(HubService::Status)},
    {2, "2] 町の人の話を聞く\n", kAlways, OpenService(HubService::Talk)},
    {3, "3] 武器屋に行く\n", kAlways, OpenService(HubService::WeaponShop)},
    {4, "4] 防具屋に行く\n", kAlways, OpenService(HubService::ArmorShop)},
    {5, "5] 道具屋に行く\n", kAlways, OpenService(HubService::ItemShop)},
    {6, "6] クリスタル屋に行く\n", kAlways, OpenService(HubService::CrystalShop)},
    {7, "7] 宿屋に行く\n", kAlways, OpenService(HubService::Inn)},
};

constexpr TownHubLine kHubLines[] = {
    {8, "8] バレンシア王宮に行く\n", kAlways, RunStep(VisitPalace)},
};

constexpr TownResident kResidents[] = {
    {"1] 憂鬱なジョンと話す\n", nullptr, TalkJohn},
    {"2] 長老のウィンエッジと話す\n", nullptr, TalkWinedge},
    {"3] 流れ者のジニーと話す\n", nullptr, TalkJinny},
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

// No scene number (a save here holds scene 0), no roads, and no gold clamp at the top of the hub.
constexpr TownDef kCapital{
    .Scene = SceneId::None,
    .Banner = "------【バレンシア城下町】-------\n",
    .HubLines = kHubLines,
    .QuitNumber = 9,
    .QuitLine = "9] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextA,
    .WeaponShop = {"武器屋のオヤジ：「きっとあなたにピッタリの武器が見つかりますよ。」\n\n",
                   "------<<武器屋【天下無双】>>------\n", kWeapons, "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「きっとあなたにピッタリの防具が見つかりますよ。」\n\n",
                  "--------<<防具屋【鉄壁】>>--------\n", kArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「道具は冒険の基本だよ。」\n", "------<<道具屋【満腹屋】>>------\n", kItems,
                 "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「これからクリスタルが必要になるわ。」\n",
                    "---<<クリスタル屋【摩訶不思議】>>---\n", kCrystals, "------------------------------------\n"},
    .Inn = {"宿屋の主人：「冒険はゆっくり休んでからどうぞ。」\n", "-----<<宿屋【安息亭】>>-----\n", kNight,
            "----------------------------\n"},
    .ServiceLines = kServiceLines,
    .SaveLine = "0] ゲームをセーブする\n",
    .ClampsGold = false,
};

}  // namespace

void RunPrologueValencia(Game& g) {
    g.flags.LeaveScene = 0;
    // The report plays once per game. Any value but 0 counts as done, so a damaged save that holds
    // something else still reaches the hub instead of a loop that shows nothing.
    if (g.state.PrologueReportDone == 0) {
        PlayStoryBeats(g, kReport);
        g.state.PrologueReportDone = 1;
    }
    RunTown(g, kCapital);
}

}  // namespace lambert
