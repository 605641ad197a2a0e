#pragma once
// The stone game of Kaku: three rows of stones, the player against ロック; whoever takes the last
// stone wins. RunStoneGame (story/scenes.h) plays a whole game; the turns are here for the tests.
#include "core/game.h"

namespace lambert {

// The player's turn: the rows, the row question and the count, until a legal move is made.
void StoneGamePlayerTurn(Game& g);
// The count for StoneGame.SelectedRow; takes it when the row holds enough.
void StoneGamePlayerTake(Game& g);
// ロック's turn: the move table on the rows' residues, or a random move when none fits.
void StoneGameComputerTurn(Game& g);

}  // namespace lambert
