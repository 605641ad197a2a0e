/*
 * Declares one entry point per road. Each walks its own row of the road table through RunRoute and
 * returns when the hero enters one of that road's two ends or loses a fight.
 */
#pragma once
// The thirty-four roads.
#include "core/game.h"

namespace lambert {

// These are declared in road-number order, the same order the table's compile-time check enforces:
// this is road 1, and the last is road 34.
void RouteMintsTeim(Game& g);
void RouteTeimSheek(Game& g);
void RouteSheekParis(Game& g);
void RouteSheekMountMarc(Game& g);
void RouteParisCalderon(Game& g);
void RouteMintsGalia(Game& g);
void RouteCalderonArles(Game& g);
void RouteCalderonDaos(Game& g);
void RouteArlesDelos(Game& g);
void RouteDaosDelos(Game& g);
void RouteDaosJeanCave(Game& g);
void RouteArlesMountGiza(Game& g);
void RouteDelosUtai(Game& g);
void RouteDaosKron(Game& g);
void RouteUtaiTristan(Game& g);
void RouteTristanKakuFromTristan(Game& g);
void RouteTristanTowerOfRevenge(Game& g);
void RouteTristanKakuFromKaku(Game& g);
void RouteKakuKirov(Game& g);
void RouteKakuNamelessVillage(Game& g);
void RouteKronSiria(Game& g);
void RouteSiriaGaia(Game& g);
void RouteSiriaElfForest(Game& g);
void RouteKirovNagisaan(Game& g);
void RouteNagisaanDwarfCave(Game& g);
void RouteNagisaanTenroukaku(Game& g);
void RouteGaliaMiria(Game& g);
void RouteMiriaEarthCave(Game& g);
void RouteMiriaAncientForest(Game& g);
void RouteMiriaGolgothaHill(Game& g);
void RouteMiriaKoryumon(Game& g);
void RouteKoryumonSon(Game& g);
void RouteValenciaMints(Game& g);
void RouteSiriaMountHakutei(Game& g);

}  // namespace lambert
