#pragma once
// One road's constant record, the table of all roads, and the routine that walks any of them.
#include <array>
#include <cstdint>
#include <string_view>

#include "battle/bestiary.h"
#include "core/game.h"

namespace lambert {

// Segments 1 to 4, held in Travel.PosX as 0..3.
constexpr int kRouteSegments = 4;

struct RouteDef {
    RouteId Id;
    std::string_view Stem;                              // the header's stem, e.g. "ミンツ～テイム間"
    std::array<int16_t, kRouteSegments> HeaderDashes;   // '-' on each side of a segment's header
    std::array<int16_t, kRouteSegments> ClosingDashes;  // '-' in a segment's closing line
    std::array<std::string_view, kRouteSegments> OptionA;  // choice 1: into or toward end A
    std::array<std::string_view, kRouteSegments> OptionB;  // choice 2: toward or into end B
    SceneId SceneA;
    SceneId SceneB;
    MonsterId MonsterA;  // met on encounter roll 0
    MonsterId MonsterB;  // met on encounter roll 1
};

// The roads in road-number order: row i is road i + 1.
extern const std::array<RouteDef, kRouteCount> RouteTable;

// The row of a road number, or nullptr outside 1..34.
const RouteDef* FindRouteDef(int route);

// Walks one road until the hero enters one of its ends or falls in a fight.
void RunRoute(Game& g, const RouteDef& road);

}  // namespace lambert
