/*
 * Tests Kim's number game. Kim offers the game, explains the rules, and then runs rounds until ten
 * are right, each asking for the number that adds to the shown one to make 10. The time between
 * the start and end clock readings decides whether Kim joins. The game is built on a SequenceClock
 * whose readings are queued, and the round numbers come from draws pushed to the fixture's rng.
 */
#include <gtest/gtest.h>

#include <string>

#include "story/scenes.h"
#include "support/game_fixture.h"
#include "support/sequence_clock.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;

using testing::GameFixture;

const std::string kOffer =
    "キム：\n 「ねえ、僕とゲームをしない？」 [▼]\n\n"
    "\n---<<セレクトメニュー>>---\n1] する\n2] しない\n--------------------------\n" +
    kPrompt;
// The menu shown again after an invalid answer, without Kim's offer line.
const std::string kQuestionAgain = "\n---<<セレクトメニュー>>---\n1] する\n2] しない\n--------------------------\n" + kPrompt;
const std::string kRules =
    "キム：\n 「よし、そうこなくっちゃ。」 [▼]\n\n"
    "-----<<ルール説明>>-----\n"
    "\n"
    "今から出された数字に足して【10】になるように数字を代入してください。\n"
    "例：「【3】と言う数字が出たら【7】を代入してください。」\n"
    "10問正解するまでゲームは続きます。\n"
    "8秒以内にクリアするとキムが仲間になってくれます。\n"
    "では、スタート！！ [▼]\n\n";

class NumberPuzzle : public GameFixture {
protected:
    NumberPuzzle() : game(console, rng, timer, SavePath().string()) {}

    // The member is declared before game so it is constructed first, since game is built from it.
    testing::SequenceClock timer;
    Game game;
};

TEST_F(NumberPuzzle, AnInvalidAnswerGetsKimsOwnWordsAndTheQuestionAgain) {
    Type("", "3", "", "0", "", "2", "");
    RunNumberPuzzle(game);
    const std::string nag = "キム：\n 「参加するの？しないの？どっちなの？」 [▼]\n\n";
    EXPECT_EQ(Out(), kOffer + nag + kQuestionAgain + nag + kQuestionAgain +
                         "キム：\n 「そっか。気が変わったら、また声をかけてね。」 [▼]\n\n");
    EXPECT_EQ(game.flags.LeaveMenu, 1);
    // Declining draws no numbers.
    EXPECT_EQ(rng.Taken(), 0);
}

TEST_F(NumberPuzzle, WrongAnswersDrawANewNumberAndTheClockRunsOn) {
    // Readings of 500 and 508 give a record of 8 seconds, the highest that still wins.
    timer.Queue(500);
    timer.Queue(508);
    Type("", "1", "", "");
    // Shown 1 and 9 (the ends of the range): 0, 10, a word and an empty line are all wrong.
    const struct {
        int draw;
        const char* typed;
    } answers[] = {{0, "0"}, {0, "9"}, {8, "10"}, {8, "abc"}, {8, ""}, {8, "1"}, {0, " 9"}, {1, "8"},
                   {2, "7"}, {3, "6"}, {4, "5"}, {5, "4"}, {6, "3"}, {7, "2"}};
    for (const auto& a : answers) {
        rng.Push(a.draw);
        Type(a.typed);
    }
    Type("", "", "");  // the record, キム's words, the recruit
    RunNumberPuzzle(game);
    std::string out = Out();

    std::string rounds;
    // Each round prints the shown number after a full-width space, then "+ " for the typed answer.
    for (const auto& a : answers) rounds += "　" + std::to_string(a.draw + 1) + "\n+ \n\n";
    EXPECT_EQ(out, kOffer + kRules + rounds + "キム：\n 「記録は。。。 8 秒でした！」 [▼]\n\n" +
                       "キム：\n 「すごい！僕の最高記録を抜かれちゃったよ。\n　 君が解放軍のリーダーなんだろう？僕も連れて行ってよ。」 [▼]\n\n\n"
                       "【キムが仲間になった】 [▼]\n\n\n");
    EXPECT_EQ(rng.Taken(), 14);
    // The clock is read only at the start and the end, not once per round.
    EXPECT_EQ(timer.Readings(), 2);
    EXPECT_EQ(game.state.KimJoined, 1);
    EXPECT_EQ(game.state.CompanionCount, 1);
    EXPECT_EQ(game.flags.LeaveMenu, 1);
}

TEST_F(NumberPuzzle, ARecordOutsideZeroToEightSecondsIsNoWin) {
    // The record is the end reading minus 1000: 1009 gives 9 seconds and 999 gives -1, and neither
    // wins.
    for (int64_t end : {int64_t{1009}, int64_t{999}}) {
        timer.Queue(1000);
        timer.Queue(end);
        Type("", "1", "", "");
        for (int i = 0; i < 10; ++i) {
            // Draw 4 shows 5, so typing 5 is right in all ten rounds.
            rng.Push(4);
            Type("5");
        }
        Type("", "");
        RunNumberPuzzle(game);
        EXPECT_TRUE(Out().ends_with("キム：\n 「記録は。。。 " + std::to_string(end - 1000) + " 秒でした！」 [▼]\n\n" +
                                    "キム：\n 「まだまだだね。もっと練習してから出直しておいで。」 [▼]\n\n"))
            << end;
        EXPECT_EQ(game.state.KimJoined, 0) << end;
        EXPECT_EQ(game.state.CompanionCount, 0) << end;
        EXPECT_EQ(game.flags.LeaveMenu, 1);
    }
}

}  // namespace
}  // namespace lambert
