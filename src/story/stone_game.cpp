// The stone game: ロック of Kaku challenges the hero to take stones from three rows, one to three
// at a time from one row; whoever takes the last stone wins. ロック plays the residues modulo 4:
// from any position whose residues do not cancel out he makes them cancel, and then he cannot lose.
#include "story/stone_game.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/console_io.h"
#include "story/scenes.h"

namespace lambert {

namespace {

constexpr const char* kRowSeparator = "-----------------------------\n";  // 29 dashes

// One move of ロック's table: the residues of rows 1, 2 and 3, the row he takes from and how many.
struct TableMove {
    int8_t Residue1;
    int8_t Residue2;
    int8_t Residue3;
    int8_t Row;
    int8_t Take;
};

// Every residue triple that does not cancel out, with the move that makes it cancel.
constexpr TableMove kMoveTable[] = {
    {0, 0, 1, 3, 1}, {0, 0, 2, 3, 2}, {0, 0, 3, 3, 3}, {0, 1, 0, 2, 1}, {0, 1, 2, 3, 1}, {0, 1, 3, 3, 2},
    {0, 2, 0, 2, 2}, {0, 2, 1, 2, 1}, {0, 2, 3, 3, 1}, {0, 3, 0, 2, 3}, {0, 3, 1, 2, 2}, {0, 3, 2, 2, 1},
    {1, 0, 0, 1, 1}, {1, 0, 2, 3, 1}, {1, 0, 3, 3, 2}, {1, 1, 1, 1, 1}, {1, 1, 2, 3, 2}, {1, 1, 3, 3, 3},
    {1, 2, 0, 2, 1}, {1, 2, 1, 2, 2}, {1, 2, 2, 1, 1}, {1, 3, 0, 2, 2}, {1, 3, 1, 2, 3}, {1, 3, 3, 1, 1},
    {2, 0, 0, 1, 2}, {2, 0, 1, 1, 1}, {2, 0, 3, 3, 1}, {2, 1, 0, 1, 1}, {2, 1, 1, 1, 2}, {2, 1, 2, 2, 1},
    {2, 2, 1, 3, 1}, {2, 2, 2, 2, 2}, {2, 2, 3, 3, 3}, {2, 3, 0, 2, 1}, {2, 3, 2, 2, 3}, {2, 3, 3, 1, 2},
    {3, 0, 0, 1, 3}, {3, 0, 1, 1, 2}, {3, 0, 2, 1, 1}, {3, 1, 0, 1, 2}, {3, 1, 1, 1, 3}, {3, 1, 3, 2, 1},
    {3, 2, 0, 1, 1}, {3, 2, 2, 1, 3}, {3, 2, 3, 2, 2}, {3, 3, 1, 3, 1}, {3, 3, 2, 3, 2}, {3, 3, 3, 1, 3},
};
static_assert(std::size(kMoveTable) == 48);

const TableMove* FindTableMove(const StoneGame& s) {
    for (const TableMove& m : kMoveTable) {
        if (m.Residue1 == s.Residue1 && m.Residue2 == s.Residue2 && m.Residue3 == s.Residue3) return &m;
    }
    return nullptr;
}

// The stones of row 1, 2 or 3 (any other number names row 3; the callers pass only 1..3).
int32_t& RowStones(StoneGame& s, int32_t row) {
    if (row == 1) return s.Row1;
    if (row == 2) return s.Row2;
    return s.Row3;
}

bool AllRowsEmpty(const StoneGame& s) { return s.Row1 == 0 && s.Row2 == 0 && s.Row3 == 0; }

void PrintRows(Game& g) {
    Printf(g, "1段目 %d 個\n", g.stoneGame.Row1);
    Printf(g, "2段目 %d 個\n", g.stoneGame.Row2);
    Printf(g, "3段目 %d 個\n", g.stoneGame.Row3);
}

// The prompt, then one whole typed line: its start is kept in the game's own short line, its
// leading number goes to ConsoleInput.MenuChoice. A longer line is consumed to its end, so
// nothing of it is left over for the next prompt.
int16_t ReadAnswer(Game& g, const char* prompt) {
    Print(g, prompt);
    int16_t number = ReadLineNumber(g);
    const std::string_view line = g.input.InputLine.View();
    std::size_t kept = std::min(line.size(), sizeof g.stoneGame.InputLine - 1);
    std::copy_n(line.begin(), kept, g.stoneGame.InputLine);
    g.stoneGame.InputLine[kept] = '\0';
    g.input.MenuChoice = number;
    return number;
}

void PrintRules(Game& g) {
    Print(g,
          "-----------------------【ルール説明】-----------------------\n"
          "相手と交互に石を取っていき、最後の1つをとった方が勝ちです。\n"
          "まず、プレイヤーは先攻か後攻かを選択します。\n"
          "次に、1段目、2段目、3段目のどの段から石を取るかを決めます。\n"
          "次に、石を何個とるかを決めます。1回で取れる数は1～3個です。\n"
          "なお、異なる段から同時に石を取ることはできません。\n");
    PrintAndWait(g, "------------------------------------------------------------ [▼]");
}

// Asked until 1 or 2 is typed; answers the choice.
int16_t AskFirstMove(Game& g) {
    StoneGame& s = g.stoneGame;
    int16_t answer = 0;
    s.MoveDone = 0;
    while (s.MoveDone == 0) {
        Print(g, "------------\n1] 先攻\n2] 後攻\n------------\n");
        answer = ReadAnswer(g, "先攻？後攻？>>");
        PrintLineBreaks(g, 1);
        if (answer == 1 || answer == 2) {
            s.MoveDone = 1;
        } else {
            Print(g, "正規の数値を代入してください。\n");
            PrintLineBreaks(g, 1);
        }
    }
    return answer;
}

// The move is made; ロック wins when it took the last stone.
void PrintTakenAndCheck(Game& g, int32_t row, int32_t take) {
    Printf(g, "%d段目から %d 個とりました。\n", row, take);
    PrintLineBreaks(g, 1);
    if (AllRowsEmpty(g.stoneGame)) {
        PrintAndWait(g, "ロックの勝ちです。[▼]", 1);
        g.stoneGame.OpponentWon = 1;
    }
}

}  // namespace

void StoneGamePlayerTake(Game& g) {
    StoneGame& s = g.stoneGame;
    int32_t take = ReadAnswer(g, "何個とる？（1～3）>>");
    if (take >= 1 && take <= 3) {
        int32_t& row = RowStones(s, s.SelectedRow);
        if (row >= take) {
            row -= take;
            s.MoveDone = 1;
        } else {
            Print(g, "石が足りません\n");
        }
    }
    PrintLineBreaks(g, 1);
    if (AllRowsEmpty(s)) {
        PrintAndWait(g, "ランベルトの勝ちです。[▼]", 1);
        s.OpponentWon = 0;
    }
}

void StoneGamePlayerTurn(Game& g) {
    StoneGame& s = g.stoneGame;
    s.MoveDone = 0;
    while (s.MoveDone == 0) {
        Print(g, kRowSeparator);
        PrintRows(g);
        PrintLineBreaks(g, 1);
        int32_t row = ReadAnswer(g, "何段目？>>");
        if (row >= 1 && row <= 3) {
            s.SelectedRow = row;
            StoneGamePlayerTake(g);
        } else {
            PrintLineBreaks(g, 1);
        }
    }
}

void StoneGameComputerTurn(Game& g) {
    StoneGame& s = g.stoneGame;
    s.Residue1 = s.Row1 % 4;
    s.Residue2 = s.Row2 % 4;
    s.Residue3 = s.Row3 % 4;
    Print(g, kRowSeparator);
    PrintRows(g);
    PrintLineBreaks(g, 1);
    Print(g, "ロックは、、、\n");

    if (const TableMove* move = FindTableMove(s)) {
        RowStones(s, move->Row) -= move->Take;
        PrintTakenAndCheck(g, move->Row, move->Take);
        return;
    }
    // The residues cancel out: no winning move, so any legal one. The turn is played only while
    // some row holds stones, so the redraws end.
    s.MoveDone = 0;
    while (s.MoveDone == 0) {
        s.OpponentRow = RandomMod(g, 3) + 1;
        if (RowStones(s, s.OpponentRow) >= 1) s.MoveDone = 1;
    }
    int32_t& row = RowStones(s, s.OpponentRow);
    s.MoveDone = 0;
    while (s.MoveDone == 0) {
        s.OpponentTake = RandomMod(g, 3) + 1;
        if (s.OpponentTake <= row) s.MoveDone = 1;
    }
    row -= s.OpponentTake;
    PrintTakenAndCheck(g, s.OpponentRow, s.OpponentTake);
}

void RunStoneGame(Game& g) {
    StoneGame& s = g.stoneGame;
    PrintRules(g);
    s.Row1 = RandomMod(g, 10) + 6;
    s.Row2 = RandomMod(g, 10) + 6;
    s.Row3 = RandomMod(g, 10) + 6;
    PrintRows(g);
    PrintLineBreaks(g, 1);

    // Tested once: the numbers typed during the turns do not change who goes first.
    bool playerFirst = AskFirstMove(g) == 1;
    while (!AllRowsEmpty(s)) {
        if (playerFirst) {
            StoneGamePlayerTurn(g);
            if (!AllRowsEmpty(s)) StoneGameComputerTurn(g);
        } else {
            StoneGameComputerTurn(g);
            if (!AllRowsEmpty(s)) StoneGamePlayerTurn(g);
        }
    }
}

}  // namespace lambert
