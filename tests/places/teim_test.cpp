#include <gtest/gtest.h>

#include <string>

#include "core/main_loop.h"
#include "places/town_screens.h"
#include "places/towns.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;
using testing::kInvalid;
using testing::kPrompt;
using testing::kQuit;

const std::string kAllenLine = " 9] アレンの家に向かう\n";
const std::string kCastleLine = " 9] テイル湖の古城に行く\n";
const std::string kSheekLine = "10] シークの町に向かう\n";

std::string Hub(const std::string& lines) {
    return testing::TownHub("---------【港町テイム】----------\n", " 8] ミンツの町に向かう\n" + lines,
                            "11] ゲームを終了する\n");
}

// One of Allen's speeches, ending in a pause.
std::string Allen(const std::string& line) { return "アレン：\n 「" + line + "」 [▼]\n\n"; }

const std::string kTalkMenu = testing::TalkMenu(
    "1] 漁師のサンと話す\n2] 墓守のダンと話す\n3] 海を眺めるのが好きなデニスと話す\n");
// Both menus have a blank line before the prompt. The bet menu offers 1 and 0, and the guess menu
// offers 1 and 2.
const std::string kBetMenu =
    "---【セレクトメニュー】---\n1] 勝負する\n0] 勝負しない\n--------------------------\n\n" + kPrompt;
const std::string kGuessMenu =
    "---【セレクトメニュー】---\n1] 7以上\n2] 7未満\n--------------------------\n\n" + kPrompt;
const std::string kNoBet = Allen("そうか、気が向いたらまた来い。俺はここにいるからな。");

class Teim : public GameFixture {
protected:
    Teim() {
        g.state.StoryProgress = 4;
        g.state.Scene = 2;
    }
    // Each empty line dismisses one pause.
    void Pauses(int n) { console.AddInput(std::string(static_cast<std::size_t>(n), '\n')); }
    // Quits and dismisses the goodbye.
    void TypeQuit() { Type("11", ""); }
};

// At progress 4 with no events done, neither 9 nor 10 is shown, and both get the common invalid
// text.
TEST_F(Teim, HiddenLinesAreRefusedAtTheHub) {
    Type("9", "", "10", "");
    TypeQuit();
    TownTeim(g);
    EXPECT_EQ(Out(), Hub("") + kInvalid + Hub("") + kInvalid + Hub("") + kQuit);
}

TEST_F(Teim, TheLineNineShownByProgress) {
    struct Case {
        int16_t progress;
        int16_t events;
        std::string lines;
    };
    // Allen's line needs events 2 at progress 3 or 4. From 5 on the castle line replaces it
    // whatever the events. The Sheek line needs progress 6 and events 14, so 5 with 30 still lacks
    // it.
    const Case cases[] = {
        {4, 2, kAllenLine},
        {5, 2, kCastleLine},
        {5, 30, kCastleLine},
        {6, 14, kCastleLine + kSheekLine},
        {3, 2, kAllenLine},
    };
    for (const Case& c : cases) {
        g.state.StoryProgress = c.progress;
        g.state.TeimEvents = c.events;
        TypeQuit();
        TownTeim(g);
        EXPECT_EQ(Out(), Hub(c.lines) + kQuit) << c.progress << " " << c.events;
    }
}

TEST_F(Teim, SanTellsOfAllenOnceAtProgressFour) {
    Type("2", "1");
    // The first talk with San is a longer scene opening with マッシュ and takes seven pauses.
    Pauses(7);
    // San again (now one line), dismiss it, and leave the talk menu.
    Type("1", "", "0");
    TypeQuit();
    TownTeim(g);
    std::string out = Out();
    const std::string head = Hub("") + kTalkMenu + "マッシュ：\n 「";
    EXPECT_EQ(out.substr(0, head.size()), head);
    const std::string tail = kTalkMenu + "サン：\n 「テイル湖に船を出してくるのはアレンだけだよ。」 [▼]\n\n" + kTalkMenu +
                             Hub(kAllenLine) + kQuit;
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    // The first talk sets TeimEvents to 2, which is what shows Allen's line in the final hub.
    EXPECT_EQ(g.state.TeimEvents, 2);
}

TEST_F(Teim, FromProgressFiveSanOpensTheRoadToSheek) {
    g.state.StoryProgress = 5;
    g.state.TeimEvents = 2;
    // Talk to San twice, leave the talk menu, then take the newly shown road 10. No quit is needed
    // because the road leaves the town.
    Type("2", "1", "", "1", "", "0", "10");
    TownTeim(g);
    const std::string san = "サン：\n 「ここから北に行くと【シークの町】があるよ。」 [▼]\n\n";
    EXPECT_EQ(Out(), Hub(kCastleLine) + kTalkMenu + san + kTalkMenu + san + kTalkMenu + Hub(kCastleLine + kSheekLine));
    EXPECT_EQ(g.state.TeimEvents, 14);
    EXPECT_EQ(g.travel.Route, 2);
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
    EXPECT_EQ(g.state.Scene, 0);
}

TEST_F(Teim, TheRoadToMintsLeavesAtItsTeimEnd) {
    Type("8");
    TownTeim(g);
    // The town prints its hub once and returns as soon as the road is chosen.
    EXPECT_EQ(Out(), Hub(""));
    EXPECT_EQ(g.travel.Route, 1);
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.state.Scene, 0);
}

TEST_F(Teim, TheFirstVisitToAllenExplainsTheBetAndTheNextOpensWithAQuestion) {
    g.state.TeimEvents = 2;
    Type("9");
    // Every pause from the first line on to the bet menu: 23 in all.
    Pauses(17 + 6);
    // Decline the bet with 0 and dismiss Allen's answer.
    Type("0", "");
    TypeQuit();
    TownTeim(g);
    std::string out = Out();
    const std::string head = Hub(kAllenLine) + "マッシュ：\n 「";
    EXPECT_EQ(out.substr(0, head.size()), head);
    EXPECT_NE(out.find("？？？：\n 「"), std::string::npos);
    const std::string explanation =
        Allen("オレと賭博で勝負して勝てば船を出してやろう。") + "レイシス：\n 「乗った！」 [▼]\n\n\n\n\n" +
        Allen("それじゃ、賭けの説明をするぞ。") + Allen("ここに賭博でよく使われる面が12個あるサイコロがある。") +
        Allen("今から俺がこのサイコロを振る。") + Allen("お前らは出る目が、7以上か7未満かを当てるだけだ。") +
        Allen("当たれば協力しよう。だけど、外れれば100Goldもらう。") + Allen("それでも賭けをするか？") + kBetMenu +
        kNoBet + Hub(kAllenLine) + kQuit;
    ASSERT_GE(out.size(), explanation.size());
    EXPECT_EQ(out.substr(out.size() - explanation.size()), explanation);
    // The explanation moves TeimEvents to 6. Since no input is left, every queued pause was read.
    EXPECT_EQ(g.state.TeimEvents, 6);
    EXPECT_EQ(console.InputLeft(), 0u);

    Type("9", "", "0", "");
    TypeQuit();
    TownTeim(g);
    // At events 6 Allen only asks, with no explanation.
    EXPECT_EQ(Out(), Hub(kAllenLine) + Allen("勝負するか？") + kBetMenu + kNoBet + Hub(kAllenLine) + kQuit);
}

TEST_F(Teim, NinetyNineGoldIsTooLittleForTheBet) {
    g.state.TeimEvents = 6;
    g.state.Gold = 99;
    // Try to bet (refused for gold), dismiss, type 3 (refused), dismiss, decline with 0, dismiss.
    Type("9", "", "1", "", "3", "", "0", "");
    TypeQuit();
    TownTeim(g);
    EXPECT_EQ(Out(), Hub(kAllenLine) + Allen("勝負するか？") + kBetMenu + Allen("金が足りねえぜ。") + kBetMenu + kInvalid +
                         kBetMenu + kNoBet + Hub(kAllenLine) + kQuit);
    EXPECT_EQ(g.state.Gold, 99);
    // Too little gold stops the bet before any roll is drawn.
    EXPECT_EQ(rng.Taken(), 0);
}

TEST_F(Teim, TheDieDecidesTheBet) {
    struct Case {
        int roll;
        const char* guess;
        bool won;
    };
    // A roll of 7 counts as 7 or more (guess 1) and 6 as below it (guess 2). 1 and 12 check the
    // two ends of the die.
    const Case cases[] = {
        {7, "1", true}, {7, "2", false}, {6, "1", false}, {6, "2", true}, {1, "2", true}, {12, "1", true},
    };
    const std::string won = Allen("お前たちの勝ちだ。") + Allen("約束通り船を出してやろう。準備が出来たらまた来い。");
    const std::string lost = Allen("お前たちの負けだ。") + Allen("勝負したくなったらまた来い。");
    for (const Case& c : cases) {
        g.state.TeimEvents = 6;
        g.state.Gold = 100;
        // For roll 7 the push is 66, and 66 mod 12 + 1 = 7.
        rng.Push(c.roll - 1 + 12 * 5);  // the die is the draw modulo 12, plus 1
        Type("9", "", "1", "", c.guess);
        Pauses(3);
        TypeQuit();
        TownTeim(g);
        EXPECT_EQ(Out(), Hub(kAllenLine) + Allen("勝負するか？") + kBetMenu + Allen("よし、勝負だ。") + kGuessMenu +
                             Allen("サイコロの目は【" + std::to_string(c.roll) + "】だ。") + (c.won ? won : lost) +
                             Hub(kAllenLine) + kQuit)
            << c.roll << " " << c.guess;
        // A loss takes the 100 Gold stake, leaving 0. A win keeps it and moves TeimEvents to 30.
        EXPECT_EQ(g.state.Gold, c.won ? 100 : 0) << c.roll << " " << c.guess;
        EXPECT_EQ(g.state.TeimEvents, c.won ? 30 : 6) << c.roll << " " << c.guess;
    }
}

TEST_F(Teim, AnInvalidGuessKeepsTheRoll) {
    g.state.TeimEvents = 6;
    g.state.Gold = 150;
    rng.Push(6);  // 7
    rng.Push(0);  // a second roll would be 1
    // At the guess menu both 3 and 0 are refused, though 0 declines at the bet menu. The final 2
    // guesses below 7.
    Type("9", "", "1", "", "3", "", "0", "", "2");
    Pauses(3);
    TypeQuit();
    TownTeim(g);
    EXPECT_EQ(Out(), Hub(kAllenLine) + Allen("勝負するか？") + kBetMenu + Allen("よし、勝負だ。") + kGuessMenu + kInvalid +
                         kGuessMenu + kInvalid + kGuessMenu + Allen("サイコロの目は【7】だ。") +
                         Allen("お前たちの負けだ。") + Allen("勝負したくなったらまた来い。") + Hub(kAllenLine) + kQuit);
    // Only one draw is taken: the roll happens once and stays across refused guesses. Gold goes
    // from 150 to 50.
    EXPECT_EQ(rng.Taken(), 1);
    EXPECT_EQ(g.state.Gold, 50);
}

TEST_F(Teim, AfterTheWonBetAllenSailsToTheCastleWhenTheyAreReady) {
    g.state.TeimEvents = 30;
    const std::string ask = Hub(kAllenLine) + Allen("準備は出来たのか？") + testing::YesNoMenu(true);
    const std::string notYet = Allen("それじゃ、準備が出来たらまた来い。");

    // The second visit answers the yes/no menu with an empty line, which reads as 0, so Allen
    // gives the same not-yet reply.
    Type("9", "", "0", "", "9", "", "", "");
    TypeQuit();
    TownTeim(g);
    EXPECT_EQ(Out(), ask + notYet + ask + notYet + Hub(kAllenLine) + kQuit);

    // The first run set QuitRequested, so it is cleared. The route is preset to show that boarding
    // the boat leaves travel alone.
    g.flags.QuitRequested = 0;
    g.travel.Route = 0;
    g.travel.RouteEntrySide = 1;
    // 2 is not offered by the yes/no menu, so it is refused, and 1 accepts.
    Type("9", "", "2", "", "1", "");
    TownTeim(g);
    EXPECT_EQ(Out(), ask + kInvalid + testing::YesNoMenu(true) + Allen("それじゃ、出発だ。"));
    // The boat moves the scene to 3 through LeaveScene. It takes no road and no roll, and leaves
    // TeimEvents at 30.
    EXPECT_EQ(g.state.Scene, 3);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.QuitRequested, 0);
    EXPECT_EQ(g.travel.Route, 0);
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.state.TeimEvents, 30);
    EXPECT_EQ(rng.Taken(), 0);
}

TEST_F(Teim, FromProgressFiveTheBoatGoesStraightToTheRebelBase) {
    for (int16_t events : {2, 30}) {
        g.state.StoryProgress = 5;
        g.state.TeimEvents = events;
        g.state.Scene = 2;
        Type("9", "");
        TownTeim(g);
        EXPECT_EQ(Out(), Hub(kCastleLine) + Allen("それじゃ、テイル湖の古城に行くぞ。")) << events;
        EXPECT_EQ(g.state.Scene, 5) << events;
        EXPECT_EQ(g.flags.LeaveScene, 1) << events;
    }
}

}  // namespace
}  // namespace lambert
