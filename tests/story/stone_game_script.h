#pragma once
// Two whole stone games, scripted: the generator's draws and the typed answers. Each starts from
// rows drawn by the first three draws; the rest of the draws are ロック's random moves.
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/rng.h"

namespace lambert::testing {

struct StoneGameScript {
    std::vector<int> Draws;
    std::vector<std::string> Typed;  // the first-move answer, then row and count by turn
    int OpponentWon;
};

// Rows 6, 6, 7; the player goes first and keeps the residues cancelled, so ロック can only move
// at random (row and count drawn as 1 + draw % 3) and loses.
inline const StoneGameScript kPlayerWinsGame{
    {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0},
    {"1", "3", "3", "2", "1", "2", "1", "1", "3", "2", "3", "3", "3"},
    0,
};

// Rows 6, 6, 8, whose residues cancel: ロック goes first with a random move, then the player
// always takes one stone from the first row that has any, and ロック's table wins.
inline const StoneGameScript kRockWinsGame{
    {0, 0, 2, 0, 0},
    {"2", "1", "1", "1", "1", "2", "1", "3", "1", "3", "1"},
    1,
};

// Queues the game: the pause after the rules, the answers, the pause after the win text.
inline void QueueStoneGame(ScriptedConsole& console, ScriptedRng& rng, const StoneGameScript& s) {
    for (int d : s.Draws) rng.Push(d);
    console.AddInput("\n");
    for (const std::string& line : s.Typed) console.AddInput(line + "\n");
    console.AddInput("\n");
}

}  // namespace lambert::testing
