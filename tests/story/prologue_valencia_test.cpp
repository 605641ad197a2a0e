/*
 * Checks the capital chapter, RunPrologueValencia, with the fixture at progress 2 and the report
 * already made. The report plays only while PrologueReportDone is 0, and the hub follows it. The
 * hub loops until 9 quits, 0 or an empty line saves, or 8 goes to the palace. The palace raises
 * progress to 3 and ends the scene without a quit or a save. Each test queues answers, runs the
 * chapter once, and then compares the printed text or the state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/save.h"
#include "story/prologue.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

// The hub menu as printed, ending with a newline after the prompt once an answer has been read.
// Tests splice it around each screen, so one change to the menu text breaks every exact comparison
// here.
const std::string kHub =
    "------【バレンシア城下町】-------\n"
    "1] ステータスを見る\n"
    "2] 町の人の話を聞く\n"
    "3] 武器屋に行く\n"
    "4] 防具屋に行く\n"
    "5] 道具屋に行く\n"
    "6] クリスタル屋に行く\n"
    "7] 宿屋に行く\n"
    "8] バレンシア王宮に行く\n"
    "9] ゲームを終了する\n"
    "0] ゲームをセーブする\n"
    "---------------------------------\n"
    "\nInput Number>>\n";

class Capital : public testing::StoryFixture {
protected:
    // Every test starts with the report already made. A test that needs the report clears the flag
    // itself, and the shop test calls SetUp again after each state reset.
    void SetUp() override {
        g.state.StoryProgress = 2;
        g.state.PrologueReportDone = 1;
    }
};

TEST_F(Capital, TheReportPlaysOnceAcrossASaveAndALoad) {
    // With the flag at 0 the report plays first and the flag is set before the hub. The save taken
    // from the hub must therefore record 1, or the next start would replay the report.
    g.state.PrologueReportDone = 0;
    Answer("0", "9");  // save, quit
    RunPrologueValencia(g);
    EXPECT_EQ(Out(),
              "【バレンシア騎士団】\n\n"
              "ランベルト：\n 「ミスティの森の盗賊団討伐の任務、完了しました。」 [▼]\n\n"
              "上官：\n 「ご苦労だった。」 [▼]\n\n"
              "上官：\n 「今回の命令はレガード皇太子殿下から直々に下される。\n"
              "　 かなり困難な任務になりそうだ。\n"
              "　 町で十分に準備を整えてから王宮へ向かうように。」 [▼]\n\n"
              "ランベルト：\n 「了解しました。」 [▼]\n\n" +
                  kHub + "データを保存しました [▼]\n\n" + kHub + "お疲れ様でした。 [▼]\n");
    EXPECT_EQ(g.state.PrologueReportDone, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_EQ(g.state.StoryProgress, 2);

    // The next start loads that save and goes straight to the hub.
    testing::AnsweringConsole next;
    next.AddAnswer("9");
    Game again(next, rng, clock, g.savePath);
    RunProgram(again);
    EXPECT_EQ(next.TakeOutput(), kHub + "お疲れ様でした。 [▼]\n");
    EXPECT_EQ(again.state.Scene, 0);
}

// A value the game never writes (a damaged save) counts as a report already made.
TEST_F(Capital, AnyOtherReportValueGoesToTheHub) {
    // A negative value and the int16_t maximum are included; each run appends answer 9, so the
    // only text expected is the hub and its goodbye.
    for (int16_t value : {2, -1, 32767}) {
        g.state.PrologueReportDone = value;
        Answer("9");
        RunPrologueValencia(g);
        EXPECT_EQ(Out(), kHub + "お疲れ様でした。 [▼]\n") << value;
    }
}

TEST_F(Capital, TheHubAndItsTalkMenu) {
    // Gold at -5 is left as it is by the hub, the talk menu and the save; the last checks confirm
    // -5 after the run.
    g.state.Gold = -5;  // no clamp at this hub
    // Trace: 10 and -1 are refused at the hub, 2 opens the talk menu, 4 is refused there, and 1, 2
    // and 3 hear each townsperson. Then 0 leaves the talk menu, the empty line saves and 9 quits.
    Answer("10", "-1", "2", "4", "1", "2", "3", "0", "", "9");
    RunPrologueValencia(g);
    std::string out = Out();
    // Two hub refusals, one for 10 and one for -1; the talk menu's refusal uses other wording and
    // is matched separately below.
    EXPECT_EQ(CountOf(out, "＊：「正規の数字を代入してください」 [▼]\n\n"), 2);
    const std::string talk =
        "-----------【町民との会話】-----------\n"
        "1] 憂鬱なジョンと話す\n"
        "2] 長老のウィンエッジと話す\n"
        "3] 流れ者のジニーと話す\n"
        "0] 町民との話はこのぐらいにしよう\n"
        "--------------------------------------\n"
        "\nInput Number>>\n";
    // The talk menu reprints after refusing 4, and answer 1 brings the first townsperson's lines
    // directly after it.
    EXPECT_NE(out.find(talk + "＊：「正規の数値を代入してください。」 [▼]\n\n" + talk + "ジョン：\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("ウィンエッジ：\n"), std::string::npos);
    EXPECT_NE(out.find("ジニー：\n 「税が上がったのには、どうやら【レガード皇太子】が"), std::string::npos);
    // Leaving the talk menu with 0 reprints the hub, and the empty answer there saves.
    EXPECT_NE(out.find(talk + kHub + "データを保存しました [▼]"), std::string::npos);  // an empty line saves
    EXPECT_EQ(g.state.Gold, -5);
    EXPECT_TRUE(SaveExists());
}

// Each case opens one shop, leaves with 0 and quits with 9, so the output is the hub, the greeting
// and stock, the farewell, the hub again and the goodbye.
TEST_F(Capital, EachShopOpensWithItsKeeperAndStock) {
    struct Case {
        const char* Choice;
        std::string Screen;
    };
    const Case cases[] = {
        {"3",
         "武器屋のオヤジ：「きっとあなたにピッタリの武器が見つかりますよ。」\n\n"
         "------<<武器屋【天下無双】>>------\n"
         "1] ロングソード(1)　　100Gold\n"
         "2] バトルアクス(2)  　200Gold\n"
         "0] 店を出る\n"
         "----------------------------------\n"
         "\nInput Number>>\n"
         "武器屋のオヤジ：「またの起こしをお待ちしてます。」 [▼]\n\n"},
        {"4",
         "防具屋の若者：「きっとあなたにピッタリの防具が見つかりますよ。」\n\n"
         "--------<<防具屋【鉄壁】>>--------\n"
         "1] スチールアーマー　150Gold\n"
         "2] アイアンアーマー　280Gold\n"
         "3] スチールシールド   80Gold\n"
         "4] アイアンシールド　150Gold\n"
         "0] 店を出る\n"
         "----------------------------------\n"
         "\nInput Number>>\n"
         "防具屋の若者：「またの起こしをお待ちしてます。」 [▼]\n\n"},
        {"5",
         "道具屋のオバサン：「道具は冒険の基本だよ。」\n\n"
         "------<<道具屋【満腹屋】>>------\n"
         "1] 天使の涙　　　　 50Gold\n"
         "2] 気力の壷　　　　 80Gold\n"
         "3] リターンリング　100Gold\n"
         "0] 店を出る\n"
         "--------------------------------\n"
         "\nInput Number>>\n"
         "道具屋のオバサン：「またの起こしをお待ちしてます。」 [▼]\n\n"},
        {"6",
         "クリスタル屋のお姉さん：「これからクリスタルが必要になるわ。」\n\n"
         "---<<クリスタル屋【摩訶不思議】>>---\n"
         "1] ヒール　　　　 　　　200Gold\n"
         "2] パワーアップ　　　　1000Gold\n"
         "3] ディフェンスアップ　1000Gold\n"
         "0] 店を出る\n"
         "------------------------------------\n"
         "\nInput Number>>\n"
         "クリスタル屋のお姉さん：「またの起こしをお待ちしてます。」 [▼]\n\n"},
        {"7",
         "宿屋の主人：「冒険はゆっくり休んでからどうぞ。」\n\n"
         "-----<<宿屋【安息亭】>>-----\n"
         "1] 泊まる　50Gold\n"
         "0] 店を出る\n"
         "----------------------------\n"
         "\nInput Number>>\n"
         "宿屋の主人：「またの起こしをお待ちしてます。」 [▼]\n\n"},
    };
    // The state is not reset between shops; Out() is compared on each pass, so each run's text is
    // checked alone.
    for (const Case& c : cases) {
        Answer(c.Choice, "0", "9");
        RunPrologueValencia(g);
        EXPECT_EQ(Out(), kHub + c.Screen + kHub + "お疲れ様でした。 [▼]\n") << c.Choice;
    }
}

// The capital's keepers sell and refuse by the towns' rules.
TEST_F(Capital, TheShopsSellAndRefuseAsTheTownsDo) {
    // Setup changes the fresh state before the run; Answers are queued inside the hub; Text must
    // appear somewhere in the output; Check inspects the state afterwards.
    struct Case {
        const char* Name;
        std::function<void(GameState&)> Setup;
        std::vector<const char*> Answers;  // inside the hub, before the quit
        const char* Text;                  // shown on the way
        std::function<void(const GameState&)> Check;
    };
    const Case cases[] = {
        {"the long sword for the short sword and 80 gold",
         [](GameState& s) { s.Gold = 80; },
         {"3", "1", "1", "0"},
         "武器屋のオヤジ：「攻撃力が +5 になります。」\n\n-----【セレクトメニュー】-----\n",
         [](const GameState& s) {
             // Gold goes from 80 to 5, a net cost of 75 against the 100 price. Attack becomes 12,
             // so with the shown +5 the previous weapon gave 7. The new trade-in of 50 is half of
             // the 100 price.
             EXPECT_EQ(s.Gold, 5);
             EXPECT_EQ(s.Weapon, 1);
             EXPECT_EQ(s.WeaponAttack, 12);
             EXPECT_EQ(s.WeaponTradeIn, 50);
             EXPECT_EQ(s.WeaponSlotCount, 1);
         }},
        {"the battle axe short of money",
         [](GameState& s) { s.Gold = 100; },
         {"3", "2", "0"},
         "武器屋のオヤジ：「おいおい、金が足りないぜ。」 [▼]\n\n",
         [](const GameState& s) {
             // Price 200 against 100 gold: the purchase is refused before any select menu, so only
             // 0 follows it, and gold and weapon are unchanged.
             EXPECT_EQ(s.Gold, 100);
             EXPECT_EQ(s.Weapon, 0);
         }},
        {"a weaker weapon previewed and declined",
         [](GameState& s) {
             s.Weapon = 2;
             s.WeaponAttack = 20;
             s.WeaponTradeIn = 100;
         },
         {"3", "1", "5", "2", "0"},
         "武器屋のオヤジ：「攻撃力が -8 になります」\n"
         "武器屋のオヤジ：「現在装備している武器の下取り価格は 100 Goldになります。」\n\n",
         [](const GameState& s) {
             // Answers 5 and then 2 at the select menu end without a purchase: the weapon stays 2
             // with its shown loss of 8 (20 to 12), and the unset gold stays 0.
             EXPECT_EQ(s.Weapon, 2);
             EXPECT_EQ(s.Gold, 0);
         }},
        {"the same sword again takes the fitted crystal off",
         [](GameState& s) {
             s.Gold = 100;
             s.Weapon = 1;
             s.WeaponAttack = 12;
             s.WeaponTradeIn = 50;
             s.WeaponSlotCount = 1;
             // Slot value 3 refers to CrystalStates index 2, as the check shows; 0 there marks the
             // crystal as fitted.
             s.CrystalSlots[0] = 3;
             s.CrystalStates[2] = 0;
             s.Power = 6;
         },
         {"3", "1", "1", "0"},
         "武器屋のオヤジ：「お買い上げありがとうございました。」 [▼]\n\n",
         [](const GameState& s) {
             // Net cost 50, the price 100 less the held sword's trade-in 50. The crystal comes out
             // of slot 0, and its state at index 2 returns from 0 to 1.
             EXPECT_EQ(s.Gold, 50);
             EXPECT_EQ(s.CrystalSlots[0], 0);
             EXPECT_EQ(s.CrystalStates[2], 1);
         }},
        {"the steel shield for the wooden one",
         [](GameState& s) { s.Gold = 80; },
         {"4", "3", "1", "0"},
         "防具屋の若者：「防御力が +2 になります。」\n\n-----<<セレクトメニュー>>-----\n",
         [](const GameState& s) {
             // Gold goes from 80 to 10, so the old shield traded in for 10. The new trade-in of 40
             // is half the 80 price. Defense 4 with the shown +2 means the old shield gave 2.
             EXPECT_EQ(s.Gold, 10);
             EXPECT_EQ(s.Shield, 1);
             EXPECT_EQ(s.ShieldDefense, 4);
             EXPECT_EQ(s.ShieldTradeIn, 40);
         }},
        {"an owned tear without the money: the money first",
         [](GameState& s) { s.Gold = 40; },
         {"5", "1", "0"},
         "道具屋のオバサン：「おやおや、お金が足りないよ。」 [▼]\n\n",
         [](const GameState& s) { EXPECT_EQ(s.Gold, 40); }},
        {"an owned tear",
         [](GameState& s) { s.Gold = 100; },
         {"5", "1", "3", "0"},
         "道具屋のオバサン：「もう【天使の涙】を持ってますよ。」 [▼]\n\n",
         [](const GameState& s) {
             // The tear is refused as already owned in the default state; then 3 buys the return
             // ring for 100, taking gold from 100 to 0.
             EXPECT_EQ(s.Gold, 0);
             EXPECT_EQ(s.HasReturnRing, 1);
         }},
        {"a fitted heal crystal counts as owned",
         [](GameState& s) {
             s.Gold = 1000;
             s.CrystalStates[5] = 0;
         },
         {"6", "1", "9", "3", "0"},
         "クリスタル屋のお姉さん：「もう【ヒール】を持ってるわよ。」 [▼]\n\n",
         [](const GameState& s) {
             // Heal is refused because index 5 is fitted, and 9 goes by. Then 3 buys the crystal
             // at index 3 for 1000, so gold goes from 1000 to 0 and that state becomes 1.
             EXPECT_EQ(s.Gold, 0);
             EXPECT_EQ(s.CrystalStates[3], 1);
         }},
        {"a night, then one without the money",
         [](GameState& s) {
             s.Gold = 50;
             s.Hp = 1;
             s.Wp = 0;
         },
         {"7", "1", "1", "0"},
         "宿屋の主人：「ごゆっくりどうぞ。」 [▼]\n\n-----<<宿屋【安息亭】>>-----\n1] 泊まる　50Gold\n0] 店を出る\n"
         "----------------------------\n\nInput Number>>\n宿屋の主人：「旦那、金がたりませんよ。」 [▼]\n\n",
         [](const GameState& s) {
             // The first night takes gold from 50 to 0 and refills HP and WP; the second 1 is
             // refused for want of money.
             EXPECT_EQ(s.Gold, 0);
             EXPECT_EQ(s.Hp, s.MaxHp);
             EXPECT_EQ(s.Wp, s.MaxWp);
         }},
    };
    for (const Case& c : cases) {
        // The state is reset to its defaults and SetUp reapplied, so each case starts at the
        // capital with the report done. The fixture's g and console carry over between cases.
        g.state = GameState{};
        SetUp();
        c.Setup(g.state);
        for (const char* a : c.Answers) console.AddAnswer(a);
        // Every case ends with 9, and AnswersLeft of 0 shows every queued answer was read by some
        // menu.
        console.AddAnswer("9");
        RunPrologueValencia(g);
        std::string out = Out();
        EXPECT_NE(out.find(c.Text), std::string::npos) << c.Name << "\n" << out;
        c.Check(g.state);
        EXPECT_EQ(console.AnswersLeft(), 0u) << c.Name;
    }
}

TEST_F(Capital, RefusalsOfNumbersThatAreNoLine) {
    // Each shop gets a number just past its list, then 0: 3 at the weapons, 5 at the armor, 4 at
    // the items, 4 at the crystals and 2 at the inn. Finally 9 quits.
    Answer("3", "3", "0", "4", "5", "0", "5", "4", "0", "6", "4", "0", "7", "2", "0", "9");
    RunPrologueValencia(g);
    std::string out = Out();
    for (const char* refusal :
         {"武器屋のオヤジ：「冷やかしなら帰ってくれ。」 [▼]", "防具屋の若者：「冷やかしは困るんですけど。」 [▼]",
          "道具屋のオバサン：「冷やかしなら帰ってよ。」 [▼]", "クリスタル屋のお姉さん：「冷やかしなら帰ってほしいわ。」 [▼]",
          "宿屋の主人：「冷やかしなら帰りやがれ。」 [▼]"})
        EXPECT_NE(out.find(refusal), std::string::npos) << refusal;
}

TEST_F(Capital, ThePalaceSendsTheHeroOutWithoutASave) {
    Answer("8");
    RunPrologueValencia(g);
    std::string out = Out();
    // rfind at position 0 checks that the output begins with the hub followed directly by the
    // palace scene.
    EXPECT_EQ(out.rfind(kHub +
                            "【バレンシア皇宮】\n\n"
                            "ランベルト：\n 「騎士ランベルト、ただいま参上いたしました。」 [▼]\n\n"
                            "レガード皇太子：\n 「うむ、よく来た。」 [▼]\n\n",
                        0),
              0u)
        << out;
    EXPECT_TRUE(out.ends_with("ランベルト：\n 「はっ。それでは失礼いたします。」 [▼]\n\n")) << out;
    // Progress 3 and LeaveScene pass control to the next chapter without QuitRequested, and no
    // save file is written.
    EXPECT_EQ(g.state.StoryProgress, 3);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.QuitRequested, 0);
    EXPECT_EQ(g.state.ArmyTroops, 2000);  // the thousand soldiers exist only in the dialogue
    EXPECT_FALSE(SaveExists());
}

}  // namespace
}  // namespace lambert
