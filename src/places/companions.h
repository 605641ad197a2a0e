#pragma once
// The eighteen companions who join the liberation army.
#include <cstdint>

#include "core/game.h"

namespace lambert {

enum class CompanionId : int16_t {
    Ted = 1,
    Glenseal,
    Marcus,
    Alice,
    Daos,
    Maria,
    Zenon,
    Crowley,
    Fogg,
    Ryan,
    Rock,
    Clive,
    Elio,
    Terry,
    Andy,
    Kanbei,
    Sesshusai,
    Kim,
};
constexpr int kCompanionCount = 18;

struct CompanionDef {
    const char* Name;
    int16_t GameState::*JoinedFlag;
    int16_t TroopBonus;
};

// The row of a companion, or nullptr outside 1..18.
const CompanionDef* FindCompanion(CompanionId id);

// Whether the companion has joined (its flag is 1).
bool HasJoined(const Game& g, CompanionId id);

// "【name が仲間になった】 [▼]", the pause, the line breaks; then the flag, the troops and the count.
void RecruitCompanion(Game& g, CompanionId id, int lineBreaks = 3);

}  // namespace lambert
