// Teim, the harbour for the old castle on Tail Lake. The fisherman サン names アレン, who sails
// only for those who beat him at dice; once the castle is the rebels' base his boat goes there,
// and サン points the way north to Sheek.

#include "core/console_io.h"
#include "core/main_loop.h"
#include "places/galia_shops.h"
#include "places/mints_shops.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

// The story stages are cast to int16_t so they compare directly with StoryProgress.
constexpr int16_t kJoinedRebels = static_cast<int16_t>(StoryStage::JoinedRebels);
constexpr int16_t kCastleTaken = static_cast<int16_t>(StoryStage::CastleTaken);

// The events of Teim's word.
constexpr int16_t kToldOfAllen = 2;
// This event is marked after MeetAllen runs, so アレン's long introduction plays only on the first
// visit.
constexpr int16_t kBetExplained = 3;
// A won bet marks this event. A lost one marks nothing, so the bet can be tried again.
constexpr int16_t kBetWon = 5;
constexpr int16_t kToldOfSheek = 7;

// The stake is tested before the bet and taken only on a loss. It matches the 100Gold spoken in
// MeetAllen.
constexpr int16_t kBetStake = 100;

void TalkSan(Game& g) {
    const int16_t progress = g.state.StoryProgress;
    if (progress == kJoinedRebels && !IsEventDone(g.state.TeimEvents, kToldOfAllen)) {
        SayLine(g, "マッシュ", {"すみません、テイル湖の古城まで船を出してもらえませんか？"});
        SayLine(g, "サン", {"古城へだって？　とんでもない。", "最近のテイル湖は霧が濃くなる一方でな、",
                           "古城のあたりじゃ魔物まで見かけるって話だ。"});
        SayLine(g, "レイシス", {"そこを何とか頼めないか？"});
        SayLine(g, "サン", {"十日前に古城の近くへ漁に出た村の連中も、", "まだ一人も帰ってきてねえんだ。"});
        SayLine(g, "マッシュ", {"では、誰か船を出してくれそうな人はいませんか？"});
        SayLine(g, "サン", {"そんな無茶をするのは、", "村のはずれに住んでるアレンぐらいだろうな。"});
        SayLine(g, "マッシュ", {"ありがとうございます。訪ねてみます。"});
        MarkEventDone(g.state.TeimEvents, kToldOfAllen);
    } else if (progress == kJoinedRebels) {
        SayLine(g, "サン", {"テイル湖に船を出してくるのはアレンだけだよ。"});
    } else if (progress >= kCastleTaken) {
        SayLine(g, "サン", {"ここから北に行くと【シークの町】があるよ。"});
        MarkEventDone(g.state.TeimEvents, kToldOfSheek);
    }
}

void TalkDan(Game& g) {
    // ダン speaks at only the same two stages as サン and marks no event.
    if (g.state.StoryProgress == kJoinedRebels) {
        SayLine(g, "ダン", {"テイル湖に出かけたきり戻らない村人が増える一方じゃ。",
                           "湖で死んだ者は、墓に入れてやることもできん。"});
    } else if (g.state.StoryProgress >= kCastleTaken) {
        SayLine(g, "ダン", {"テイル湖にはもう魔物が出なくなったそうじゃな。",
                           "これで湖で命を落とす者もいなくなるじゃろう。"});
    }
}

void TalkDennis(Game& g) { SayLine(g, "デニス", {"海がすぐそばにあるから、ボクはこの町が好きなんだ。"}); }

// Two line breaks by default, as in SayLine calls elsewhere in this file.
void SayAllen(Game& g, std::string_view line, int lineBreaks = 2) { SayLine(g, "アレン", {line}, lineBreaks); }

// AskSelectMenu returns only 1 or 0, so the bet loop needs no other case.
constexpr int16_t kBetChoices[] = {1, 0};
constexpr SelectMenu kBetMenu{
    .Lines = "---【セレクトメニュー】---\n1] 勝負する\n0] 勝負しない\n--------------------------\n",
    .Choices = kBetChoices,
    .BlankLine = true,
};
// Choice 1 bets on 7 or more, and choice 2 bets on below 7.
constexpr int16_t kGuessChoices[] = {1, 2};
constexpr SelectMenu kGuessMenu{
    .Lines = "---【セレクトメニュー】---\n1] 7以上\n2] 7未満\n--------------------------\n",
    .Choices = kGuessChoices,
    .BlankLine = true,
};
constexpr SelectMenu kReadyMenu{.Lines = kYesNoLines, .Choices = kYesNoChoices, .BlankLine = true};

// アレン's bet: the twelve-sided die is rolled once, before the guess, and the roll stands
// however many invalid guesses follow.
void RunAllenDiceBet(Game& g) {
    // Declining returns at once. Accepting with under 100 gold scolds the player and shows the bet
    // menu again.
    for (;;) {
        if (AskSelectMenu(g, kBetMenu) == 0) {
            SayAllen(g, "そうか、気が向いたらまた来い。俺はここにいるからな。");
            return;
        }
        if (g.state.Gold >= kBetStake) break;
        SayAllen(g, "金が足りねえぜ。");
    }
    SayAllen(g, "よし、勝負だ。");
    // The roll is drawn before the guess is asked, so re-asking after an invalid number cannot
    // change it.
    const int roll = RandomMod(g, 12) + 1;
    const int16_t guess = AskSelectMenu(g, kGuessMenu);
    char rollText[64];
    SayAllen(g, Format(rollText, "サイコロの目は【%d】だ。", roll));
    // Guess 1 wins on 7 to 12 and guess 2 on 1 to 6, six faces each. For example, roll 7 with
    // guess 2 loses, and roll 6 with guess 2 wins.
    const bool won = guess == 1 ? roll >= 7 : roll <= 6;
    if (won) {
        SayAllen(g, "お前たちの勝ちだ。");
        SayAllen(g, "約束通り船を出してやろう。準備が出来たらまた来い。");
        MarkEventDone(g.state.TeimEvents, kBetWon);
    } else {
        SayAllen(g, "お前たちの負けだ。");
        SayAllen(g, "勝負したくなったらまた来い。");
        // Gold was at least 100 when the loop broke, and nothing between the test and this line
        // changes it. So a loss of 100 leaves gold at 0 or above.
        g.state.Gold = Wrap16(g.state.Gold - kBetStake);
    }
}

// MeetAllen ends on アレン's question, which RunAllenDiceBet answers with the bet menu.
void MeetAllen(Game& g) {
    SayLine(g, "マッシュ", {"突然おじゃましてすみません。"});
    SayLine(g, "？？？", {"なんだ、お前ら？　オレに何か用か？"});
    SayLine(g, "マッシュ", {"あなたがアレンさんですか？"});
    SayAllen(g, "ああ、オレがアレンだ。");
    SayLine(g, "レイシス", {"テイル湖の古城まで船を出してくれ。金なら払う。"});
    SayLine(g, "マッシュ", {"レイシス、失礼ですよ。"});
    SayAllen(g, "はは、かまわねえさ。しかし、テイル湖か・・・。");
    SayLine(g, "ランベルト", {"だめでしょうか？"});
    SayAllen(g, "今のテイル湖は危ねえぞ。");
    SayLine(g, "レイシス", {"そんなことは承知の上で来たんだ。"});
    SayLine(g, "マッシュ", {"レイシス！　口を慎みなさい。"});
    SayAllen(g, "はっはっは、気に入ったぜ、お前ら。");
    SayLine(g, "ランベルト", {"それでは、船を出していただけますか？"});
    SayAllen(g, "いや、まだだ。オレは運の強いヤツにしかついていかねえ。");
    SayLine(g, "ランベルト", {"どうすればいいのですか？"});
    SayAllen(g, "オレと賭博で勝負して勝てば船を出してやろう。");
    SayLine(g, "レイシス", {"乗った！"}, 5);

    SayAllen(g, "それじゃ、賭けの説明をするぞ。");
    SayAllen(g, "ここに賭博でよく使われる面が12個あるサイコロがある。");
    SayAllen(g, "今から俺がこのサイコロを振る。");
    SayAllen(g, "お前らは出る目が、7以上か7未満かを当てるだけだ。");
    SayAllen(g, "当たれば協力しよう。だけど、外れれば100Goldもらう。");
    SayAllen(g, "それでも賭けをするか？");
}

// Hub line 9: アレン's house before the castle is taken, his boat to the rebels' base after.
void VisitAllenHouse(Game& g) {
    // The hub line is hidden before this event as well. The guard still answers a direct call with
    // the invalid-number message.
    if (!IsEventDone(g.state.TeimEvents, kToldOfAllen)) {
        ShowInvalidNumber(g);
        return;
    }
    // Tested before the won bet, so after the castle is taken the boat always goes to the rebels'
    // base, whatever the dice did.
    if (g.state.StoryProgress >= kCastleTaken) {
        SayAllen(g, "それじゃ、テイル湖の古城に行くぞ。");
        LeaveForScene(g, SceneId::RebelBase);
        return;
    }
    if (IsEventDone(g.state.TeimEvents, kBetWon)) {
        SayAllen(g, "準備は出来たのか？");
        // Only choice 1 sails to the castle. Any other answer keeps the party in town, and the bet
        // stays won.
        if (AskSelectMenu(g, kReadyMenu) == 1) {
            SayAllen(g, "それじゃ、出発だ。");
            LeaveForScene(g, SceneId::TailLakeCastle);
        } else {
            SayAllen(g, "それじゃ、準備が出来たらまた来い。");
        }
        return;
    }
    // The first visit plays the introduction and marks kBetExplained. Later visits ask briefly,
    // and both lead into the same bet.
    if (!IsEventDone(g.state.TeimEvents, kBetExplained)) {
        MeetAllen(g);
        MarkEventDone(g.state.TeimEvents, kBetExplained);
    } else {
        SayAllen(g, "勝負するか？");
    }
    RunAllenDiceBet(g);
}

// Two lines share number 9. FindShownLine takes the first one whose conditions hold, and both call
// VisitAllenHouse, which branches again by stage. When neither condition holds, 9 gets the
// invalid-number message.
constexpr TownHubLine kHubLines[] = {
    {8, " 8] ミンツの町に向かう\n", kAlways, GoByRoad(RouteId::MintsTeim, RouteEnd::B)},
    {9, " 9] アレンの家に向かう\n", {EventDone(&GameState::TeimEvents, kToldOfAllen), ProgressAtMost(kJoinedRebels)},
     RunStep(VisitAllenHouse)},
    {9, " 9] テイル湖の古城に行く\n", {EventDone(&GameState::TeimEvents, kToldOfAllen), ProgressAtLeast(kCastleTaken)},
     RunStep(VisitAllenHouse)},
    {10, "10] シークの町に向かう\n", EventDone(&GameState::TeimEvents, kToldOfSheek),
     GoByRoad(RouteId::TeimSheek, RouteEnd::A)},
};

constexpr TownResident kResidents[] = {
    {"1] 漁師のサンと話す\n", nullptr, TalkSan},
    {"2] 墓守のダンと話す\n", nullptr, TalkDan},
    {"3] 海を眺めるのが好きなデニスと話す\n", nullptr, TalkDennis},
};

// The Teim inn charges 70 a night.
constexpr ShopOffer kNight[] = {
    {"1] 泊まる　70Gold\n", kOneNight, 70},
};

// Each shop's closing line is as wide as its banner.
constexpr TownDef kTeim{
    .Scene = SceneId::Teim,
    .Banner = "---------【港町テイム】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 11,
    .QuitLine = "11] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextA,
    .WeaponShop = {"武器屋のオヤジ：「きっとあなたにピッタリの武器が見つかりますよ。」\n\n",
                   "-----<<武器屋【新鋭隊希望】>>-----\n", kGaliaWeapons, "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「きっとあなたにピッタリの防具が見つかりますよ。」\n\n",
                  "-------<<防具屋【守護神】>>-------\n", kGaliaArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「道具は冒険の基本だよ。」\n", "-----<<道具屋【慰安旅行】>>-----\n", kMintsItems,
                 "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「これからクリスタルが必要になるわ。」\n",
                    "---<<クリスタル屋【不思議の国】>>---\n", kGaliaCrystals, "------------------------------------\n"},
    .Inn = {"宿屋の主人：「冒険はゆっくり休んでからどうぞ。」\n", "----<<宿屋【安全祈願】>>----\n", kNight,
            "----------------------------\n"},
    .EventWord = &GameState::TeimEvents,
};

}  // namespace

// The town runs through RunTown until an action such as LeaveForScene sets LeaveScene.
void TownTeim(Game& g) { RunTown(g, kTeim); }

}  // namespace lambert
