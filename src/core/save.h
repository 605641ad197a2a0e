#pragma once
#include "core/game.h"

namespace lambert {

constexpr int kSaveRecordSize = 210;

// Writes the whole state to the save file. 0 on success, 1 on failure (its text printed).
// A new record is written beside the old file and replaces it only after a good write and close.
int SaveGame(Game& g);
// Reads the save file over the state. 0 when a whole record was applied, 1 otherwise.
int LoadGame(Game& g);

}  // namespace lambert
