/*
 * Drives the stone-taking game through RunStoneGame, StoneGamePlayerTurn and StoneGameComputerTurn
 * with the fixture's scripted console and RNG, and compares the printed text and the g.stoneGame
 * fields with what each input should give. Whole games replay the scripts from
 * stone_game_script.h, while the other tests set the rows directly and run a single turn. Most
 * tests also check rng.Taken() or console.InputLeft(), so a routine that reads one draw or one
 * line more or fewer than expected fails even when its text matches.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/console_io.h"
#include "story/scenes.h"
#include "story/stone_game.h"
#include "story/stone_game_script.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

// The tests join these pieces into exact screens; the rules end with a pause, so every full run
// queues an Enter before its first answer.
const std::string kRules =
    "-----------------------【ルール説明】-----------------------\n"
    "相手と交互に石を取っていき、最後の1つをとった方が勝ちです。\n"
    "まず、プレイヤーは先攻か後攻かを選択します。\n"
    "次に、1段目、2段目、3段目のどの段から石を取るかを決めます。\n"
    "次に、石を何個とるかを決めます。1回で取れる数は1～3個です。\n"
    "なお、異なる段から同時に石を取ることはできません。\n"
    "------------------------------------------------------------ [▼]\n\n";
const std::string kFirstMoveQuestion = "------------\n1] 先攻\n2] 後攻\n------------\n先攻？後攻？>>";
const std::string kSeparator = "-----------------------------\n";
const std::string kRowPrompt = "何段目？>>";
const std::string kCountPrompt = "何個とる？（1～3）>>";

// Builds the board as the game prints it, e.g. Rows(6, 15, 10) gives one line each for 6, 15 and
// 10 stones.
std::string Rows(int a, int b, int c) {
    return "1段目 " + std::to_string(a) + " 個\n2段目 " + std::to_string(b) + " 個\n3段目 " + std::to_string(c) +
           " 個\n";
}

class StoneGameTest : public GameFixture {
protected:
    void SetRows(int a, int b, int c) {
        g.stoneGame.Row1 = a;
        g.stoneGame.Row2 = b;
        g.stoneGame.Row3 = c;
    }
    void ExpectRows(int a, int b, int c) {
        EXPECT_EQ(g.stoneGame.Row1, a);
        EXPECT_EQ(g.stoneGame.Row2, b);
        EXPECT_EQ(g.stoneGame.Row3, c);
    }
};

// Each case starts OpponentWon at the opposite of the script's result, so the check shows that the
// game itself wrote the winner.
TEST_F(StoneGameTest, WholeGamesEndWithTheirWinner) {
    struct Case {
        const testing::StoneGameScript* Script;
        int WonBefore;
        std::string Ending;
    };
    const Case cases[] = {
        // The player's last count empties the last row; ロック does not move again.
        {&testing::kPlayerWinsGame, 1, kCountPrompt + "\nランベルトの勝ちです。[▼]\n"},
        {&testing::kRockWinsGame, 0, "ロックは、、、\n3段目から 3 個とりました。\n\nロックの勝ちです。[▼]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Script->OpponentWon);
        g.stoneGame.OpponentWon = c.WonBefore;
        // The fixture's RNG lives across iterations, and a fresh one keeps Taken() counting only
        // this game's draws.
        rng = ScriptedRng{};
        testing::QueueStoneGame(console, rng, *c.Script);
        RunStoneGame(g);
        std::string out = Out();
        EXPECT_EQ(g.stoneGame.OpponentWon, c.Script->OpponentWon);
        ExpectRows(0, 0, 0);
        EXPECT_EQ(rng.Taken(), static_cast<int>(c.Script->Draws.size()));
        EXPECT_EQ(console.InputLeft(), 0u);
        EXPECT_TRUE(out.ends_with(c.Ending)) << out.substr(out.size() > 300 ? out.size() - 300 : 0);
    }
}

// The draws 0, 9 and 4 appear on the board as rows 6, 15 and 10. Input runs out at the count
// question, which throws InputClosed, and the test then checks the state reached so far.
TEST_F(StoneGameTest, TheOpeningAndTheFirstMoveQuestion) {
    rng.Push(0);
    rng.Push(9);
    rng.Push(4);
    // The rules' pause; an empty line and 7 are refused; a 200-character line counts by its
    // leading number and is consumed whole, so the row question reads the next line.
    console.AddInput("\n");
    Type("", "7", "1" + std::string(199, 'x'), "3");
    EXPECT_THROW(RunStoneGame(g), InputClosed);

    const std::string refused = "\n正規の数値を代入してください。\n\n";
    EXPECT_EQ(Out(), kRules + Rows(6, 15, 10) + "\n" + kFirstMoveQuestion + refused + kFirstMoveQuestion +
                         refused + kFirstMoveQuestion + "\n" + kSeparator + Rows(6, 15, 10) + "\n" + kRowPrompt +
                         kCountPrompt);
    EXPECT_EQ(g.stoneGame.SelectedRow, 3);
    EXPECT_EQ(rng.Taken(), 3);
    EXPECT_EQ(std::string(g.stoneGame.InputLine), "3");
}

// The row answer counts by its leading 3 despite the trailing spaces, and the count parses 2 from
// a line that goes on with letters. Taking 2 of 2 empties the board, so the player wins and the
// queued Enter answers the win pause.
TEST_F(StoneGameTest, ALongAnswerKeepsOnlyItsStartInTheGamesLine) {
    SetRows(0, 0, 2);
    Type("3" + std::string(199, ' '), "2" + std::string(199, 'x'));
    console.AddInput("\n");
    StoneGamePlayerTurn(g);
    EXPECT_EQ(std::string(g.stoneGame.InputLine), "2xx");
    EXPECT_EQ(g.input.MenuChoice, 2);
    EXPECT_EQ(g.stoneGame.OpponentWon, 0);
    EXPECT_EQ(console.InputLeft(), 0u);
}

// Each refusal reprints the separator, board and row question, so the turn restarts from the row.
// A count above the row's stones says 石が足りません, a count of 0 is refused silently, and row 4 is
// refused before any count is asked.
TEST_F(StoneGameTest, ThePlayersRefusedCountsAndTheWin) {
    g.stoneGame.OpponentWon = 1;
    SetRows(0, 0, 2);
    // 3 from a row of 2; 1 from an empty row; a count of 0; row 4; then 2 from the row of 2.
    Type("3", "3", "1", "1", "3", "0", "4", "3", "2");
    console.AddInput("\n");
    StoneGamePlayerTurn(g);

    const std::string rows = kSeparator + Rows(0, 0, 2) + "\n" + kRowPrompt;
    EXPECT_EQ(Out(), rows + kCountPrompt + "石が足りません\n\n" +  //
                         rows + kCountPrompt + "石が足りません\n\n" +  //
                         rows + kCountPrompt + "\n" +                  //
                         rows + "\n" +                                 //
                         rows + kCountPrompt + "\nランベルトの勝ちです。[▼]\n");
    ExpectRows(0, 0, 0);
    EXPECT_EQ(g.stoneGame.MoveDone, 1);
    EXPECT_EQ(g.stoneGame.OpponentWon, 0);
    EXPECT_EQ(console.InputLeft(), 0u);
}

// When the residues (rows modulo 4) do not cancel, ロック takes stones so that their XOR becomes 0.
// For example, 6, 6, 6 has residues 2, 2, 2 with XOR 2, and taking 2 from row 2 leaves 2, 0, 2.
TEST_F(StoneGameTest, RocksTableMoves) {
    struct Case {
        int Rows[3];
        int After[3];
        const char* Said;
    };
    const Case cases[] = {
        {{6, 6, 6}, {6, 4, 6}, "2段目から 2 個とりました。\n\n"},   // residues 2, 2, 2
        {{5, 7, 7}, {4, 7, 7}, "1段目から 1 個とりました。\n\n"},   // 1, 3, 3
        {{7, 13, 11}, {7, 12, 11}, "2段目から 1 個とりました。\n\n"},  // 3, 1, 3
        {{0, 0, 3}, {0, 0, 0}, "3段目から 3 個とりました。\n\nロックの勝ちです。[▼]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Said);
        g.stoneGame.OpponentWon = 0;
        SetRows(c.Rows[0], c.Rows[1], c.Rows[2]);
        if (c.After[0] + c.After[1] + c.After[2] == 0) console.AddInput("\n");
        StoneGameComputerTurn(g);
        EXPECT_EQ(Out(), kSeparator + Rows(c.Rows[0], c.Rows[1], c.Rows[2]) + "\nロックは、、、\n" + c.Said);
        ExpectRows(c.After[0], c.After[1], c.After[2]);
        EXPECT_EQ(g.stoneGame.OpponentWon, c.After[0] + c.After[1] + c.After[2] == 0 ? 1 : 0);
    }
    EXPECT_EQ(rng.Taken(), 0);
}

// Covers all 48 residue triples whose XOR is not 0. Residue1 still equals a after the move, so it
// holds row 1's residue from before the take.
TEST_F(StoneGameTest, FromEveryPositionThatDoesNotCancelRockMakesItCancel) {
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            for (int c = 0; c < 4; ++c) {
                if ((a ^ b ^ c) == 0) continue;
                SCOPED_TRACE(::testing::Message() << a << ", " << b << ", " << c);
                // Rows of residue + 4, so a take larger than its residue would show.
                SetRows(a + 4, b + 4, c + 4);
                StoneGameComputerTurn(g);
                Out();
                const StoneGame& s = g.stoneGame;
                EXPECT_EQ((s.Row1 % 4) ^ (s.Row2 % 4) ^ (s.Row3 % 4), 0);
                EXPECT_GE(s.Row1, 4);
                EXPECT_GE(s.Row2, 4);
                EXPECT_GE(s.Row3, 4);
                EXPECT_EQ(s.Residue1, a);
            }
        }
    }
    EXPECT_EQ(rng.Taken(), 0);
}

// Rows 0, 1, 1 have residues that cancel, so ロック moves at random. It draws the row as 1 + draw % 3
// and redraws on an empty row, then draws the count the same way and redraws while it exceeds that
// row's stones.
TEST_F(StoneGameTest, ACancelledPositionGetsARandomMoveWithRedraws) {
    SetRows(0, 1, 1);
    rng.Push(0);  // row 1: empty, drawn again
    rng.Push(1);  // row 2
    rng.Push(2);  // 3 stones: too many, drawn again
    rng.Push(1);  // 2: too many
    rng.Push(0);  // 1
    StoneGameComputerTurn(g);
    EXPECT_EQ(Out(), kSeparator + Rows(0, 1, 1) + "\nロックは、、、\n2段目から 1 個とりました。\n\n");
    ExpectRows(0, 0, 1);
    EXPECT_EQ(g.stoneGame.OpponentRow, 2);
    EXPECT_EQ(g.stoneGame.OpponentTake, 1);
    EXPECT_EQ(rng.Taken(), 5);
}

}  // namespace
}  // namespace lambert
