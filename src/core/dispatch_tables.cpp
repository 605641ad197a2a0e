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

constexpr std::array<PlaceFunction, kRouteCount + 1> kRoutes = {
    nullptr,  // 0: not on a road
    nullptr,  // 1 RouteMintsTeim
    nullptr,  // 2 RouteTeimSheek
    nullptr,  // 3 RouteSheekParis
    nullptr,  // 4 RouteSheekMountMarc
    nullptr,  // 5 RouteParisCalderon
    nullptr,  // 6 RouteMintsGalia
    nullptr,  // 7 RouteCalderonArles
    nullptr,  // 8 RouteCalderonDaos
    nullptr,  // 9 RouteArlesDelos
    nullptr,  // 10 RouteDaosDelos
    nullptr,  // 11 RouteDaosJeanCave
    nullptr,  // 12 RouteArlesMountGiza
    nullptr,  // 13 RouteDelosUtai
    nullptr,  // 14 RouteDaosKron
    nullptr,  // 15 RouteUtaiTristan
    nullptr,  // 16 RouteTristanKakuFromTristan
    nullptr,  // 17 RouteTristanTowerOfRevenge
    nullptr,  // 18 RouteTristanKakuFromKaku
    nullptr,  // 19 RouteKakuKirov
    nullptr,  // 20 RouteKakuNamelessVillage
    nullptr,  // 21 RouteKronSiria
    nullptr,  // 22 RouteSiriaGaia
    nullptr,  // 23 RouteSiriaElfForest
    nullptr,  // 24 RouteKirovNagisaan
    nullptr,  // 25 RouteNagisaanDwarfCave
    nullptr,  // 26 RouteNagisaanTenroukaku
    nullptr,  // 27 RouteGaliaMiria
    nullptr,  // 28 RouteMiriaEarthCave
    nullptr,  // 29 RouteMiriaAncientForest
    nullptr,  // 30 RouteMiriaGolgothaHill
    nullptr,  // 31 RouteMiriaKoryumon
    nullptr,  // 32 RouteKoryumonSon
    nullptr,  // 33 RouteValenciaMints
    nullptr,  // 34 RouteSiriaMountHakutei
};

constexpr std::array<PlaceFunction, kSceneCount + 1> kScenes = {
    nullptr,  // 0: on a road
    nullptr,  // 1 TownMints
    nullptr,  // 2 TownTeim
    nullptr,  // 3 DungeonTailLakeCastle
    RunLeaderVote,  // 4
    RunRebelBase,  // 5
    nullptr,  // 6 TownSheek
    nullptr,  // 7 CheckpointParis
    nullptr,  // 8 DungeonMountMarc
    nullptr,  // 9 TownCalderon (see kRuinedCalderon)
    nullptr,  // 10 TownGalia
    nullptr,  // 11 TownArles
    nullptr,  // 12 TownDaos
    nullptr,  // 13 TownDelos
    nullptr,  // 14 DungeonJeanCave
    nullptr,  // 15 DungeonMountGiza
    nullptr,  // 16 CheckpointUtai
    nullptr,  // 17 CheckpointKron
    nullptr,  // 18 TownTristan
    nullptr,  // 19 TownKaku
    nullptr,  // 20 DungeonTowerOfRevenge
    nullptr,  // 21 CheckpointKirov
    nullptr,  // 22 VillageNameless
    nullptr,  // 23 TownSiria
    nullptr,  // 24 TownGaiaKnightCity
    nullptr,  // 25 DungeonElfForest
    nullptr,  // 26 TownNagisaan
    nullptr,  // 27 DungeonDwarfCave
    nullptr,  // 28 TownTenroukaku
    nullptr,  // 29 TownMiria
    nullptr,  // 30 DungeonEarthCave
    nullptr,  // 31 DungeonAncientForest
    nullptr,  // 32 DungeonGolgothaHill
    nullptr,  // 33 CheckpointKoryumon
    nullptr,  // 34 TownSon
    nullptr,  // 35 DungeonMountHakutei
    nullptr,  // 36 VillageValenciaCastleTown
    nullptr,  // 37 DungeonValenciaPalace
};

// Scene 9 once the city has fallen (story progress above 7).
constexpr PlaceFunction kRuinedCalderon = nullptr;  // VillageRuinedCalderon

}  // namespace

PlaceFunction FindRouteFunction(int route) {
    if (route < 1 || route > kRouteCount) return nullptr;
    return kRoutes[static_cast<std::size_t>(route)];
}

PlaceFunction FindSceneFunction(const Game& g, int scene) {
    if (scene < 1 || scene > kSceneCount) return nullptr;
    if (scene == static_cast<int>(SceneId::Calderon) && g.state.StoryProgress > 7) return kRuinedCalderon;
    return kScenes[static_cast<std::size_t>(scene)];
}

}  // namespace lambert
