// The main loop's two tables: the road of each road number and the place of each scene number.
// A place or road that is not built yet has nullptr and runs nothing.
#include <array>

#include "core/main_loop.h"
#include "dungeons/dungeons.h"
#include "places/towns.h"
#include "routes/routes.h"
#include "story/scenes.h"

namespace lambert {

namespace {

// Indexed by road number: the size is kRouteCount + 1, so road r is kRoutes[r] and entry 0 stands
// for no road.
constexpr std::array<PlaceFunction, kRouteCount + 1> kRoutes = {
    nullptr,  // 0: not on a road
    RouteMintsTeim,  // 1
    RouteTeimSheek,  // 2
    RouteSheekParis,  // 3
    RouteSheekMountMarc,  // 4
    RouteParisCalderon,  // 5
    RouteMintsGalia,  // 6
    RouteCalderonArles,  // 7
    RouteCalderonDaos,  // 8
    RouteArlesDelos,  // 9
    RouteDaosDelos,  // 10
    RouteDaosJeanCave,  // 11
    RouteArlesMountGiza,  // 12
    RouteDelosUtai,  // 13
    RouteDaosKron,  // 14
    RouteUtaiTristan,  // 15
    RouteTristanKakuFromTristan,  // 16
    RouteTristanTowerOfRevenge,  // 17
    RouteTristanKakuFromKaku,  // 18
    RouteKakuKirov,  // 19
    RouteKakuNamelessVillage,  // 20
    RouteKronSiria,  // 21
    RouteSiriaGaia,  // 22
    RouteSiriaElfForest,  // 23
    RouteKirovNagisaan,  // 24
    RouteNagisaanDwarfCave,  // 25
    RouteNagisaanTenroukaku,  // 26
    RouteGaliaMiria,  // 27
    RouteMiriaEarthCave,  // 28
    RouteMiriaAncientForest,  // 29
    RouteMiriaGolgothaHill,  // 30
    RouteMiriaKoryumon,  // 31
    RouteKoryumonSon,  // 32
    RouteValenciaMints,  // 33
    RouteSiriaMountHakutei,  // 34
};

// Indexed by scene number in the same way; entry 0 means the party is on a road.
constexpr std::array<PlaceFunction, kSceneCount + 1> kScenes = {
    nullptr,  // 0: on a road
    TownMints,  // 1
    TownTeim,  // 2
    DungeonTailLakeCastle,  // 3
    RunLeaderVote,  // 4
    RunRebelBase,  // 5
    TownSheek,  // 6
    CheckpointParis,  // 7
    DungeonMountMarc,  // 8
    TownCalderon,  // 9 (see kRuinedCalderon)
    TownGalia,  // 10
    TownArles,  // 11
    TownDaos,  // 12
    TownDelos,  // 13
    DungeonJeanCave,  // 14
    DungeonMountGiza,  // 15
    CheckpointUtai,  // 16
    CheckpointKron,  // 17
    TownTristan,  // 18
    TownKaku,  // 19
    DungeonTowerOfRevenge,  // 20
    CheckpointKirov,  // 21
    VillageNameless,  // 22
    TownSiria,  // 23
    TownGaiaKnightCity,  // 24
    DungeonElfForest,  // 25
    TownNagisaan,  // 26
    DungeonDwarfCave,  // 27
    TownTenroukaku,  // 28
    TownMiria,  // 29
    DungeonEarthCave,  // 30
    DungeonAncientForest,  // 31
    DungeonGolgothaHill,  // 32
    CheckpointKoryumon,  // 33
    TownSon,  // 34
    DungeonMountHakutei,  // 35
    VillageValenciaCastleTown,  // 36
    DungeonValenciaPalace,  // 37
};

// Scene 9 once the city has fallen (story progress above 7).
constexpr PlaceFunction kRuinedCalderon = VillageRuinedCalderon;

}  // namespace

PlaceFunction FindRouteFunction(int route) {
    // Rejects 0, negative numbers and numbers past kRouteCount before indexing, so only
    // 1..kRouteCount reach the table.
    if (route < 1 || route > kRouteCount) return nullptr;
    return kRoutes[static_cast<std::size_t>(route)];
}

PlaceFunction FindSceneFunction(const Game& g, int scene) {
    if (scene < 1 || scene > kSceneCount) return nullptr;
    // Scene 9 switches on story progress: at 7 it is still the town, and from 8 up it is the
    // ruined village.
    if (scene == static_cast<int>(SceneId::Calderon) && g.state.StoryProgress > 7) return kRuinedCalderon;
    // Every other scene, and scene 9 at progress 7 or less, comes straight from the table.
    return kScenes[static_cast<std::size_t>(scene)];
}

}  // namespace lambert
