#pragma once
// Unsaved records of the story: the army battle under way and the stone game.
#include <cstdint>

namespace lambert {

struct WarBattle {
};

struct StoneGame {
    int32_t OpponentWon = 0;
};

}  // namespace lambert
