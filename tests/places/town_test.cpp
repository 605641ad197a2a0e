/*
 * Tests of RunTown, the shared town loop, driven by a made-up TownDef whose lines, residents and
 * inn use every kind of entry the routine knows. Hub lines pair a number with text, a condition
 * and an action. The action can run a step or take a road, and the condition can be a progress
 * bound, a list of tests that must all hold, or a plain function. Residents can be hidden by a
 * joined field, and a talk can end the talk menu through LeaveMenu. kQuietVillage turns off gold
 * clamping and invalid-number text and drops the service lines. The last test calls AskSelectMenu
 * directly.
 */
#include "places/town.h"

#include <gtest/gtest.h>

#include "core/console_io.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;
using testing::kQuit;

using testing::GameFixture;

// A small town that exercises every kind of line the routine knows.
void StepLow(Game& g) { Print(g, "低\n"); }
void StepHigh(Game& g) { Print(g, "高\n"); }
// Leaves gold negative so the clamp at the next pass can be observed.
void SpendTooMuch(Game& g) { g.state.Gold = -5; }
// Moves progress from 6 to 7, so the inn override's condition no longer holds on the next visit.
void FreeNight(Game& g) {
    Print(g, "無料\n");
    g.state.StoryProgress = 7;
}
void TalkPlain(Game& g) { Print(g, "話1\n"); }
void TalkHidden(Game& g) { Print(g, "話2\n"); }
void TalkThatEndsTheMenu(Game& g) {
    Print(g, "話3\n");
    // Makes the talk menu return to the hub without 0 being typed.
    g.flags.LeaveMenu = 1;
}
bool GoldIsEven(const Game& g) { return g.state.Gold % 2 == 0; }

constexpr TownHubLine kLines[] = {
    {8, " 8] 低い道\n", ProgressAtMost(4), RunStep(StepLow)},
    {8, " 8] 高い道\n", ProgressAtLeast(5), RunStep(StepHigh)},
    {9, " 9] 隠れた道\n", {EventDone(&GameState::MintsEvents, 3), ProgressAtMost(10)},
     GoByRoad(RouteId::MintsGalia, RouteEnd::B)},
    {10, "10] 散財\n", GoldIsEven, RunStep(SpendTooMuch)},
};
// nullptr shows a resident always. The second is hidden once TedJoined is set.
constexpr TownResident kPeople[] = {
    {"1] 一番と話す\n", nullptr, TalkPlain},
    {"2] 二番と話す\n", &GameState::TedJoined, TalkHidden},
    {"3] 三番と話す\n", nullptr, TalkThatEndsTheMenu},
};
constexpr ShopOffer kNight[] = {{"1] 泊まる　10Gold\n", kOneNight, 10}};

constexpr TownDef kTown{
    .Scene = SceneId::Mints,
    .Banner = "---【試験の町】---\n",
    .HubLines = kLines,
    .QuitNumber = 11,
    .QuitLine = "11] ゲームを終了する\n",
    .HubFooter = "------\n",
    .Residents = kPeople,
    .TalkInvalidText = kTalkInvalidTextA,
    .Inn = {"宿屋：「どうぞ。」\n", "<<宿>>\n", kNight, "---\n"},
    .InnOverride = {ProgressIs(6), FreeNight},
};

// No service lines and an unindented save line, so 1 to 7 are typed numbers of no line.
constexpr TownDef kQuietVillage{
    .Banner = "---【村】---\n",
    .HubLines = kLines,
    .QuitNumber = 11,
    .QuitLine = "11] ゲームを終了する\n",
    .HubFooter = "------\n",
    .ServiceLines = {},
    .SaveLine = "0] ゲームをセーブする\n",
    .ClampsGold = false,
    .QuietOnInvalid = true,
};

std::string Hub(const std::string& ownLines) {
    return "---【試験の町】---\n"
           " 1] ステータスを見る\n 2] 町の人の話を聞く\n 3] 武器屋に行く\n 4] 防具屋に行く\n"
           " 5] 道具屋に行く\n 6] クリスタル屋に行く\n 7] 宿屋に行く\n" +
           ownLines + "11] ゲームを終了する\n 0] ゲームをセーブする\n------\n" + kPrompt;
}

const std::string kTalkMenuHead = "-----------【町民との会話】-----------\n";
const std::string kTalkMenuTail =
    "0] 町民との話はこのぐらいにしよう\n--------------------------------------\n" + kPrompt;

// Runs kTown unless another TownDef is given.
class Town : public GameFixture {
protected:
    void Run(const TownDef& town = kTown) { RunTown(g, town); }
};

TEST_F(Town, TwoLinesOfOneNumberRunTheOneWhoseConditionHolds) {
    struct Case {
        int progress;
        const char* shown;
        const char* ran;
    } cases[] = {{4, " 8] 低い道\n", "低\n"}, {5, " 8] 高い道\n", "高\n"}};
    for (const Case& c : cases) {
        g.state.StoryProgress = static_cast<int16_t>(c.progress);
        g.state.Gold = 1;  // line 10 hidden
        // Choose 8, then quit from the hub that follows.
        Type("8", "11", "");
        Run();
        EXPECT_EQ(Out(), Hub(c.shown) + c.ran + Hub(c.shown) + kQuit) << c.progress;
        EXPECT_EQ(g.flags.QuitRequested, 1);
    }
}

TEST_F(Town, AHiddenLineKeepsItsNumberAndIsRefusedWhenTyped) {
    g.state.StoryProgress = 4;
    g.state.Gold = 1;
    Type("9", "", "11", "");
    Run();
    EXPECT_EQ(Out(), Hub(" 8] 低い道\n") + kInvalid + Hub(" 8] 低い道\n") + kQuit);

    // Both of its tests must hold.
    g.state.MintsEvents = 3;
    g.state.StoryProgress = 11;
    Type("9", "", "11", "");
    Run();
    EXPECT_EQ(Out(), Hub(" 8] 高い道\n") + kInvalid + Hub(" 8] 高い道\n") + kQuit);

    // Both tests now hold. Scene is set to 1 to show that the road resets it to 0.
    g.state.StoryProgress = 10;
    g.state.Scene = 1;
    g.flags.QuitRequested = 0;
    Type("9");
    Run();
    // The road is taken and the town returns before anything else is printed.
    EXPECT_EQ(Out(), Hub(" 8] 高い道\n 9] 隠れた道\n"));
    // MintsGalia end B gives route 6 and entry side 1.
    EXPECT_EQ(g.travel.Route, 6);
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.QuitRequested, 0);
}

TEST_F(Town, NumbersOfNoLineGetTheCommonInvalidText) {
    g.state.StoryProgress = 4;
    g.state.Gold = 1;
    // Numbers past the last line, below zero, and at both int16 extremes are all refused.
    for (const char* typed : {"12", "-1", "-11", "32767", "-32768"}) {
        Type(typed, "", "11", "");
        Run();
        EXPECT_EQ(Out(), Hub(" 8] 低い道\n") + kInvalid + Hub(" 8] 低い道\n") + kQuit) << typed;
    }
    // 65536 + 11 reads as 11.
    Type("65547", "");
    Run();
    // No invalid text: the typed number quits at once.
    EXPECT_EQ(Out(), Hub(" 8] 低い道\n") + kQuit);
}

TEST_F(Town, GoldIsClampedAtTheTopOfEveryPass) {
    g.state.StoryProgress = 4;
    // Both starting values end at 30000 after one pass.
    for (int16_t start : {int16_t{30001}, int16_t{-1}}) {
        g.state.Gold = start;
        Type("11", "");
        Run();
        EXPECT_EQ(g.state.Gold, 30000) << start;
    }
    Out();
    // A step that leaves the gold negative: corrected as soon as the hub is shown again,
    // which the line's condition sees (30000 is even, so line 10 is shown once more).
    g.state.Gold = 2;
    Type("10", "11", "");
    Run();
    EXPECT_EQ(Out(), Hub(" 8] 低い道\n10] 散財\n") + Hub(" 8] 低い道\n10] 散財\n") + kQuit);
    EXPECT_EQ(g.state.Gold, 30000);
}

TEST_F(Town, APlaceThatDoesNotClampAndAnswersInvalidNumbersQuietly) {
    g.state.StoryProgress = 4;
    g.state.Gold = 2;
    const std::string hub = "---【村】---\n 8] 低い道\n10] 散財\n11] ゲームを終了する\n0] ゲームをセーブする\n------\n" + kPrompt;
    const std::string hubOdd = "---【村】---\n 8] 低い道\n11] ゲームを終了する\n0] ゲームをセーブする\n------\n" + kPrompt;
    Type("10", "1", "7", "10", "11", "");
    Run(kQuietVillage);
    EXPECT_EQ(Out(), hub + hubOdd + hubOdd + hubOdd + hubOdd + kQuit);
    // Without clamping the negative gold stays.
    EXPECT_EQ(g.state.Gold, -5);
}

TEST_F(Town, TheInnOverrideRunsWhileItsConditionHolds) {
    g.state.StoryProgress = 6;
    g.state.Gold = 1;
    // The first 7 runs the override (progress 6 becomes 7). The second opens the real inn, which 0
    // leaves.
    Type("7", "7", "0", "", "11", "");
    Run();
    std::string out = Out();
    const std::string hub = Hub(" 8] 高い道\n");
    EXPECT_EQ(out, hub + "無料\n" + hub + "宿屋：「どうぞ。」\n\n<<宿>>\n1] 泊まる　10Gold\n0] 店を出る\n---\n" + kPrompt +
                       "宿屋の主人：「またの起こしをお待ちしてます。」 [▼]\n\n" + hub + kQuit);
    EXPECT_EQ(g.state.StoryProgress, 7);
}

TEST_F(Town, TalkMenuHidesJoinedResidentsAndLeavesOnZero) {
    g.state.StoryProgress = 4;
    g.state.Gold = 1;
    g.state.TedJoined = 1;
    // Plain talk 1, then hidden 2 and unused 4, each answered with talk invalid text A, then 0 and
    // quit.
    Type("2", "1", "2", "", "4", "", "0", "11", "");
    Run();
    const std::string menu = kTalkMenuHead + "1] 一番と話す\n3] 三番と話す\n" + kTalkMenuTail;
    const std::string invalidA = std::string(kTalkInvalidTextA) + "\n\n";
    const std::string hub = Hub(" 8] 低い道\n");
    EXPECT_EQ(Out(), hub + menu + "話1\n" + menu + invalidA + menu + invalidA + menu + hub + kQuit);

    // A talk that ends the talk menu itself (a lost fight, a puzzle) returns to the hub.
    g.state.TedJoined = 0;
    // Talk 3 sets LeaveMenu, so the hub returns right after it.
    Type("2", "2", "3", "11", "");
    Run();
    const std::string fullMenu = kTalkMenuHead + "1] 一番と話す\n2] 二番と話す\n3] 三番と話す\n" + kTalkMenuTail;
    EXPECT_EQ(Out(), hub + fullMenu + "話2\n" + fullMenu + "話3\n" + hub + kQuit);
}

TEST_F(Town, AnEmptyLineAtTheTalkMenuLeavesIt) {
    g.state.StoryProgress = 4;
    g.state.Gold = 1;
    // The empty line reads as 0 and closes the talk menu.
    Type("2", "", "11", "");
    Run();
    const std::string hub = Hub(" 8] 低い道\n");
    EXPECT_EQ(Out(), hub + kTalkMenuHead + "1] 一番と話す\n2] 二番と話す\n3] 三番と話す\n" + kTalkMenuTail + hub + kQuit);
}

TEST_F(Town, ASelectMenuIsShownUntilOneOfItsNumbersIsTyped) {
    static constexpr int16_t kOneOrTwo[] = {1, 2};
    struct Case {
        SelectMenu menu;
        std::string typed;       // 0 and -1 are refused, then 2
        std::string afterLines;  // between the menu's lines and the prompt
        std::string invalid;     // the answer to a number the menu does not offer
    };
    // The bool puts a blank line before the prompt. Common and Talk print their texts, and the
    // typed input includes the empty line that follows each. Quiet prints nothing, so its input
    // has no empty lines.
    const Case cases[] = {
        {{"[1/2]\n", kOneOrTwo, true, InvalidChoice::Common}, "0\n\n-1\n\n2\n", "\n", kInvalid},
        {{"[1/2]\n", kOneOrTwo, false, InvalidChoice::Talk}, "0\n\n-1\n\n2\n", "",
         std::string(kInvalidNumberTalkText) + "\n\n"},
        {{"[1/2]\n", kOneOrTwo, false, InvalidChoice::Quiet}, "0\n-1\n2\n", "", ""},
    };
    for (const Case& c : cases) {
        console.AddInput(c.typed);
        // The chosen number is returned once it is one the menu offers.
        EXPECT_EQ(AskSelectMenu(g, c.menu), 2);
        const std::string shown = "[1/2]\n" + c.afterLines + kPrompt;
        EXPECT_EQ(Out(), shown + c.invalid + shown + c.invalid + shown);
        EXPECT_EQ(console.InputLeft(), 0u);
    }
    Type("", "1");
    EXPECT_EQ(AskSelectMenu(g, {kYesNoLines, kYesNoChoices}), 0);  // an empty line reads as 0: いいえ
    // Only the empty line was read, and the "1" stays unread.
    EXPECT_EQ(console.InputLeft(), 2u);
    Out();
}

}  // namespace
}  // namespace lambert
