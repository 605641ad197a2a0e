// The thirty-four roads: one constant row each, walked by RunRoute.
#include "routes/route.h"
#include "routes/routes.h"

namespace lambert {

// Each row: number, header stem, header dashes and closing-line widths per segment, the texts of
// choices 1 and 2 per segment, the two ends, the monsters of rolls 0 and 1.
// A closing line is as wide as its header in Shift-JIS bytes.
constexpr std::array<RouteDef, kRouteCount> RouteTable = {{
    {RouteId::MintsTeim, "ミンツ～テイム間", {5, 5, 5, 5}, {32, 32, 32, 32},
     {"1] ミンツの町に入る", "1] ミンツの町に向かう", "1] ミンツの町に向かう", "1] ミンツの町に向かう"},
     {"2] 港町テイムに向かう", "2] 港町テイムに向かう", "2] 港町テイムに向かう", "2] 港町テイムに入る"},
     SceneId::Mints, SceneId::Teim, MonsterId::Goblin, MonsterId::Hunter},
    {RouteId::TeimSheek, "テイム～シーク間", {5, 5, 5, 5}, {32, 32, 32, 32},
     {"1] 港町テイムに入る", "1] 港町テイムに向かう", "1] 港町テイムに向かう", "1] 港町テイムの町に向かう"},
     {"2] シークの町に向かう", "2] シークの町に向かう", "2] シークの町に向かう", "2] シークの町に入る"},
     SceneId::Teim, SceneId::Sheek, MonsterId::PowerPlant, MonsterId::Hunter},
    {RouteId::SheekParis, "シーク～パリス間", {5, 5, 5, 5}, {32, 32, 32, 32},
     {"1] シークの町に入る", "1] シークの町に向かう", "1] シークの町に向かう", "1] シークの町に向かう"},
     {"2] パリスの関所に向かう", "2] パリスの関所に向かう", "2] パリスの関所に向かう", "2] パリスの関所に入る"},
     SceneId::Sheek, SceneId::ParisCheckpoint, MonsterId::PowerPlant, MonsterId::Goblin},
    {RouteId::SheekMountMarc, "シーク～マルク山間", {4, 4, 4, 4}, {32, 32, 32, 32},
     {"1] シークの町に入る", "1] シークの町に向かう", "1] シークの町に向かう", "1] シークの町に向かう"},
     {"2] マルク山に向かう", "2] マルク山に向かう", "2] マルク山に向かう", "2] マルク山に入る"},
     SceneId::Sheek, SceneId::MountMarc, MonsterId::PowerPlant, MonsterId::Hunter},
    {RouteId::ParisCalderon, "パリス～カルデロン間", {4, 3, 4, 4}, {34, 32, 34, 34},
     {"1] パリスの関所に入る", "1] パリスの関所に向かう", "1] パリスの関所に向かう", "1] パリスの関所に向かう"},
     {"2] カルデロン市に向かう", "2] カルデロン市に向かう", "2] カルデロン市に向かう", "2] カルデロン市に入る"},
     SceneId::ParisCheckpoint, SceneId::Calderon, MonsterId::Lizardman, MonsterId::Cerberus},
    {RouteId::MintsGalia, "ミンツ～ガリア間", {5, 5, 5, 5}, {32, 32, 32, 32},
     {"1] ミンツの町に入る", "1] ミンツの町に向かう", "1] ミンツの町に向かう", "1] ミンツの町に向かう"},
     {"2] ガリアの村に向かう", "2] ガリアの村に向かう", "2] ガリアの村に向かう", "2] ガリアの村に入る"},
     SceneId::Mints, SceneId::Galia, MonsterId::Goblin, MonsterId::Hunter},
    {RouteId::CalderonArles, "カルデロン～アルル間", {4, 4, 4, 4}, {34, 34, 34, 34},
     {"1] カルデロン市に入る", "1] カルデロン市に向かう", "1] カルデロン市に向かう", "1] カルデロン市に向かう"},
     {"2] アルルの町に向かう", "2] アルルの町に向かう", "2] アルルの町に向かう", "2] アルルの町に入る"},
     SceneId::Calderon, SceneId::Arles, MonsterId::WildBird, MonsterId::Cerberus},
    {RouteId::CalderonDaos, "カルデロン～ダオス間", {4, 4, 4, 4}, {34, 34, 34, 34},
     {"1] カルデロン市に入る", "1] カルデロン市に向かう", "1] カルデロン市に向かう", "1] カルデロン市に向かう"},
     {"2] ダオスの町に向かう", "2] ダオスの町に向かう", "2] ダオスの町に向かう", "2] ダオスの町に入る"},
     SceneId::Calderon, SceneId::Daos, MonsterId::WildBird, MonsterId::Lizardman},
    {RouteId::ArlesDelos, "アルル～デロス間", {5, 5, 5, 5}, {32, 32, 32, 32},
     {"1] アルルの町に入る", "1] アルルの町に向かう", "1] アルルの町に向かう", "1] アルルの町に向かう"},
     {"2] デロスの町に向かう", "2] デロスの町に向かう", "2] デロスの町に向かう", "2] デロスの町に入る"},
     SceneId::Arles, SceneId::Delos, MonsterId::WildBird, MonsterId::Tyrant},
    {RouteId::DaosDelos, "ダオス～デロス間", {5, 5, 5, 5}, {32, 32, 32, 32},
     {"1] ダオスの町に入る", "1] ダオスの町に向かう", "1] ダオスの町に向かう", "1] ダオスの町に向かう"},
     {"2] デロスの町に向かう", "2] デロスの町に向かう", "2] デロスの町に向かう", "2] デロスの町に入る"},
     SceneId::Daos, SceneId::Delos, MonsterId::WildBird, MonsterId::Tyrant},
    {RouteId::DaosJeanCave, "ダオス～ジーンの洞窟間", {3, 3, 3, 3}, {34, 34, 34, 34},
     {"1] ダオスの町に入る", "1] ダオスの町に向かう", "1] ダオスの町に向かう", "1] ダオスの町に向かう"},
     {"2] ジーンの洞窟に向かう", "2] ジーンの洞窟に向かう", "2] ジーンの洞窟に向かう", "2] ジーンの洞窟に入る"},
     SceneId::Daos, SceneId::JeanCave, MonsterId::WildBird, MonsterId::Tyrant},
    {RouteId::ArlesMountGiza, "アルル～ギザ山間", {5, 5, 5, 5}, {32, 32, 32, 32},
     {"1] アルルの町に入る", "1] アルルの町に向かう", "1] アルルの町に向かう", "1] アルルの町に向かう"},
     {"2] ギザ山に向かう", "2] ギザ山に向かう", "2] ギザ山に向かう", "2] ギザ山に入る"},
     SceneId::Arles, SceneId::MountGiza, MonsterId::WildBird, MonsterId::Tyrant},
    {RouteId::DelosUtai, "デロス～ウータイ間", {4, 4, 4, 4}, {32, 32, 32, 32},
     {"1] デロスの町に入る", "1] デロスの町に向かう", "1] デロスの町に向かう", "1] デロスの町に向かう"},
     {"2] ウータイの関所に向かう", "2] ウータイの関所に向かう", "2] ウータイの関所に向かう", "2] ウータイの関所に入る"},
     SceneId::Delos, SceneId::UtaiCheckpoint, MonsterId::Lich, MonsterId::SnowBear},
    {RouteId::DaosKron, "ダオス～クロン間", {5, 5, 5, 5}, {32, 32, 32, 32},
     {"1] ダオスの町に入る", "1] ダオスの町に向かう", "1] ダオスの町に向かう", "1] ダオスの町に向かう"},
     {"2] クロンの関所に向かう", "2] クロンの関所に向かう", "2] クロンの関所に向かう", "2] クロンの関所に入る"},
     SceneId::Daos, SceneId::KronCheckpoint, MonsterId::WildBird, MonsterId::Tyrant},
    {RouteId::UtaiTristan, "ウータイ～トリスタン間", {3, 3, 3, 3}, {34, 34, 34, 34},
     {"1] ウータイの関所に入る", "1] ウータイの関所に向かう", "1] ウータイの関所に向かう", "1] ウータイの関所に向かう"},
     {"2] トリスタン市に向かう", "2] トリスタン市に向かう", "2] トリスタン市に向かう", "2] トリスタン市に入る"},
     SceneId::UtaiCheckpoint, SceneId::Tristan, MonsterId::Manticore, MonsterId::Fenrir},
    {RouteId::TristanKakuFromTristan, "トリスタン～カク間", {5, 5, 5, 5}, {34, 34, 34, 34},
     {"1] トリスタン市に入る", "1] トリスタン市に向かう", "1] トリスタン市に向かう", "1] トリスタン市に向かう"},
     {"2] カクの町に向かう", "2] カクの町に向かう", "2] カクの町に向かう", "2] カクの町に入る"},
     SceneId::Tristan, SceneId::Kaku, MonsterId::Manticore, MonsterId::DarkBishop},
    {RouteId::TristanTowerOfRevenge, "トリスタン～復讐の塔間", {3, 3, 3, 3}, {34, 34, 34, 34},
     {"1] トリスタン市に入る", "1] トリスタン市に向かう", "1] トリスタン市に向かう", "1] トリスタン市に向かう"},
     {"2] 復讐の塔に向かう", "2] 復讐の塔に向かう", "2] 復讐の塔に向かう", "2] 復讐の塔に入る"},
     SceneId::Tristan, SceneId::TowerOfRevenge, MonsterId::Yeti, MonsterId::Fenrir},
    {RouteId::TristanKakuFromKaku, "トリスタン～カク間", {3, 3, 3, 3}, {30, 30, 30, 30},
     {"1] トリスタン市に入る", "1] トリスタン市に向かう", "1] トリスタン市に向かう", "1] トリスタン市に向かう"},
     {"2] カクの町に向かう", "2] カクの町に向かう", "2] カクの町に向かう", "2] カクの町に入る"},
     SceneId::Tristan, SceneId::Kaku, MonsterId::Manticore, MonsterId::Fenrir},
    {RouteId::KakuKirov, "カク～キーロフ間", {3, 3, 3, 3}, {28, 28, 28, 28},
     {"1] カクの町に入る", "1] カクの町に向かう", "1] カクの町に向かう", "1] カクの町に向かう"},
     {"2] キーロフの関所に向かう", "2] キーロフの関所に向かう", "2] キーロフの関所に向かう", "2] キーロフの関所に入る"},
     SceneId::Kaku, SceneId::KirovCheckpoint, MonsterId::Manticore, MonsterId::Fenrir},
    {RouteId::KakuNamelessVillage, "カク～名も無き村間", {3, 3, 3, 3}, {30, 30, 30, 30},
     {"1] カクの町に入る", "1] カクの町に向かう", "1] カクの町に向かう", "1] カクの町に向かう"},
     {"2] 名も無き村に向かう", "2] 名も無き村に向かう", "2] 名も無き村に向かう", "2] 名も無き村に入る"},
     SceneId::Kaku, SceneId::NamelessVillage, MonsterId::Yeti, MonsterId::Fenrir},
    {RouteId::KronSiria, "クロン～シリア間", {3, 3, 3, 3}, {28, 28, 28, 28},
     {"1] クロンの関所に入る", "1] クロンの関所に向かう", "1] クロンの関所に向かう", "1] クロンの関所に向かう"},
     {"2] シリアの町に向かう", "2] シリアの町に向かう", "2] シリアの町に向かう", "2] シリアの町に入る"},
     SceneId::KronCheckpoint, SceneId::Siria, MonsterId::RoyalGuard, MonsterId::GreatOgre},
    {RouteId::SiriaGaia, "シリア～ガイア間", {3, 3, 3, 3}, {28, 28, 28, 28},
     {"1] シリアの町に入る", "1] シリアの町に向かう", "1] シリアの町に向かう", "1] シリアの町に向かう"},
     {"2] ガイア騎士団市に向かう", "2] ガイア騎士団市に向かう", "2] ガイア騎士団市に向かう", "2] ガリア騎士団市に入る"},
     SceneId::Siria, SceneId::GaiaKnightCity, MonsterId::Antlion, MonsterId::Sandworm},
    {RouteId::SiriaElfForest, "シリア～エルフの森間", {3, 3, 3, 3}, {32, 32, 32, 32},
     {"1] シリアの町に入る", "1] シリアの町に向かう", "1] シリアの町に向かう", "1] シリアの町に向かう"},
     {"2] エルフの森に向かう", "2] エルフの森に向かう", "2] エルフの森に向かう", "2] エルフの森に入る"},
     SceneId::Siria, SceneId::ElfForest, MonsterId::Antlion, MonsterId::GreatOgre},
    {RouteId::KirovNagisaan, "キーロフ～渚庵間", {3, 3, 3, 3}, {28, 28, 28, 28},
     {"1] キーロフの関所に入る", "1] キーロフの関所に向かう", "1] キーロフの関所に向かう", "1] キーロフの関所に向かう"},
     {"2] 渚庵の町に向かう", "2] 渚庵の町に向かう", "2] 渚庵の町に向かう", "2] 渚庵の町に入る"},
     SceneId::KirovCheckpoint, SceneId::Nagisaan, MonsterId::Rugeie, MonsterId::Rubicante},
    {RouteId::NagisaanDwarfCave, "渚庵～ドワーフの洞窟間", {3, 3, 3, 3}, {34, 34, 34, 34},
     {"1] 渚庵の町に入る", "1] 渚庵の町に向かう", "1] 渚庵の町に向かう", "1] 渚庵の町に向かう"},
     {"2] ドワーフの洞窟に向かう", "2] ドワーフの洞窟に向かう", "2] ドワーフの洞窟に向かう", "2] ドワーフの洞窟に入る"},
     SceneId::Nagisaan, SceneId::DwarfCave, MonsterId::OctoMammoth, MonsterId::Rubicante},
    {RouteId::NagisaanTenroukaku, "渚庵～天楼閣間", {3, 3, 3, 3}, {26, 26, 26, 26},
     {"1] 渚庵の町に入る", "1] 渚庵の町に向かう", "1] 渚庵の町に向かう", "1] 渚庵の町に向かう"},
     {"2] 天楼閣市に向かう", "2] 天楼閣市に向かう", "2] 天楼閣市に向かう", "2] 天楼閣市に入る"},
     SceneId::Nagisaan, SceneId::Tenroukaku, MonsterId::Rugeie, MonsterId::Rubicante},
    {RouteId::GaliaMiria, "ガリア～ミリア間", {3, 3, 3, 3}, {28, 28, 28, 28},
     {"1] ガリアの町に入る", "1] ガリアの町に向かう", "1] ガリアの町に向かう", "1] ガリアの町に向かう"},
     {"2] 旧都ミリアに向かう", "2] 旧都ミリアに向かう", "2] 旧都ミリアに向かう", "2] 旧都ミリアに入る"},
     SceneId::Galia, SceneId::Miria, MonsterId::Ainjido, MonsterId::ArmBear},
    {RouteId::MiriaEarthCave, "ミリア～アースの洞窟間", {3, 3, 3, 3}, {34, 34, 34, 34},
     {"1] 旧都ミリアに入る", "1] 旧都ミリアに向かう", "1] 旧都ミリアに向かう", "1] 旧都ミリアに向かう"},
     {"2] アースの洞窟に向かう", "2] アースの洞窟に向かう", "2] アースの洞窟に向かう", "2] アースの洞窟に入る"},
     SceneId::Miria, SceneId::EarthCave, MonsterId::Ainjido, MonsterId::ArmBear},
    {RouteId::MiriaAncientForest, "ミリア～古の森間", {3, 3, 3, 3}, {28, 28, 28, 28},
     {"1] 旧都ミリアに入る", "1] 旧都ミリアに向かう", "1] 旧都ミリアに向かう", "1] 旧都ミリアに向かう"},
     {"2] 古の森に向かう", "2] 古の森に向かう", "2] 古の森に向かう", "2] 古の森に入る"},
     SceneId::Miria, SceneId::AncientForest, MonsterId::Hawkman, MonsterId::ArmBear},
    {RouteId::MiriaGolgothaHill, "ミリア～ゴルゴダの丘間", {3, 3, 3, 3}, {34, 34, 34, 34},
     {"1] 旧都ミリアに入る", "1] 旧都ミリアに向かう", "1] 旧都ミリアに向かう", "1] 旧都ミリアに向かう"},
     {"2] ゴルゴダの丘に向かう", "2] ゴルゴダの丘に向かう", "2] ゴルゴダの丘に向かう", "2] ゴルゴダの丘に入る"},
     SceneId::Miria, SceneId::GolgothaHill, MonsterId::Ainjido, MonsterId::ArmBear},
    {RouteId::MiriaKoryumon, "ミリア～虎龍門間", {3, 3, 3, 3}, {28, 28, 28, 28},
     {"1] 旧都ミリアに入る", "1] 旧都ミリアに向かう", "1] 旧都ミリアに向かう", "1] 旧都ミリアに向かう"},
     {"2] 虎龍門の関所に向かう", "2] 虎龍門の関所に向かう", "2] 虎龍門の関所に向かう", "2] 虎龍門の関所に入る"},
     SceneId::Miria, SceneId::KoryumonCheckpoint, MonsterId::Hawkman, MonsterId::ArmBear},
    {RouteId::KoryumonSon, "虎龍門～ソン間", {4, 4, 4, 4}, {28, 28, 28, 28},
     {"1] 虎龍門の関所に入る", "1] 虎龍門の関所に向かう", "1] 虎龍門の関所に向かう", "1] 虎龍門の関所に向かう"},
     {"2] ソン自治区に向かう", "2] ソン自治区に向かう", "2] ソン自治区に向かう", "2] ソン自治区に入る"},
     SceneId::KoryumonCheckpoint, SceneId::Son, MonsterId::Hawkman, MonsterId::ArmBear},
    {RouteId::ValenciaMints, "バレンシア～ミンツ間", {3, 3, 3, 3}, {32, 32, 32, 32},
     {"1] バレンシア城下町に入る", "1] バレンシア城下町に向かう", "1] バレンシア城下町に向かう", "1] バレンシア城下町に向かう"},
     {"2] ミンツの町に向かう", "2] ミンツの町に向かう", "2] ミンツの町に向かう", "2] ミンツの町に入る"},
     SceneId::ValenciaCastleTown, SceneId::Mints, MonsterId::Magus, MonsterId::Peshurumega},
    {RouteId::SiriaMountHakutei, "シリア～白帝山間", {3, 3, 3, 3}, {28, 28, 28, 28},
     {"1] シリアの町に入る", "1] シリアの町に向かう", "1] シリアの町に向かう", "1] シリアの町に向かう"},
     {"2] 白帝山に向かう", "2] 白帝山に向かう", "2] 白帝山に向かう", "2] 白帝山に入る"},
     SceneId::Siria, SceneId::MountHakutei, MonsterId::Magus, MonsterId::Peshurumega},
}};

namespace {

// Checks at compile time that every row's Id equals its index plus one, which is the rule that the
// indexing in FindRouteDef and Row relies on.
constexpr bool RowsInRoadOrder() {
    for (std::size_t i = 0; i < RouteTable.size(); ++i) {
        // For example, row 0 must hold RouteId::MintsTeim, whose value is 1. A row moved out of
        // place shifts the Ids and fails the build, and so does a missing row, whose Id would be
        // 0.
        if (static_cast<std::size_t>(RouteTable[i].Id) != i + 1) return false;
    }
    return true;
}
// Because this is a static_assert, a table out of order cannot compile, rather than sending a road
// to another road's row at run time.
static_assert(RowsInRoadOrder(), "row i of the road table must be road i + 1");

// Maps a road number to its row: RouteId::SiriaMountHakutei, road 34, gives RouteTable[33]. The
// reference points into the constant table, so it stays valid through the whole RunRoute call.
constexpr const RouteDef& Row(RouteId id) { return RouteTable[static_cast<std::size_t>(id) - 1]; }

}  // namespace

// Road 1, row 0: choice 1 on segment 1 enters Mints, choice 2 on segment 4 enters Teim, and rolls
// 0 and 1 meet Goblin and Hunter.
void RouteMintsTeim(Game& g) { RunRoute(g, Row(RouteId::MintsTeim)); }
// Road 2, row 1: the ends are Teim and Sheek, and rolls 0 and 1 meet PowerPlant and Hunter.
void RouteTeimSheek(Game& g) { RunRoute(g, Row(RouteId::TeimSheek)); }
// Road 3: the ends are Sheek and ParisCheckpoint, and the rolls meet PowerPlant and Goblin.
void RouteSheekParis(Game& g) { RunRoute(g, Row(RouteId::SheekParis)); }
// Road 4: the ends are Sheek and MountMarc, the rolls meet PowerPlant and Hunter, and each header
// has 4 dashes a side.
void RouteSheekMountMarc(Game& g) { RunRoute(g, Row(RouteId::SheekMountMarc)); }
// Road 5: the ends are ParisCheckpoint and Calderon, and the rolls meet Lizardman and Cerberus.
// Segment 2 alone uses 3 header dashes and a 32-wide closing line; the other segments use 4 and
// 34.
void RouteParisCalderon(Game& g) { RunRoute(g, Row(RouteId::ParisCalderon)); }
// Road 6: the ends are Mints and Galia, and the rolls meet Goblin and Hunter, as on road 1.
void RouteMintsGalia(Game& g) { RunRoute(g, Row(RouteId::MintsGalia)); }
// Road 7: the ends are Calderon and Arles, and the rolls meet WildBird and Cerberus.
void RouteCalderonArles(Game& g) { RunRoute(g, Row(RouteId::CalderonArles)); }
// Road 8: the ends are Calderon and Daos, and the rolls meet WildBird and Lizardman.
void RouteCalderonDaos(Game& g) { RunRoute(g, Row(RouteId::CalderonDaos)); }
// Road 9: the ends are Arles and Delos, and the rolls meet WildBird and Tyrant.
void RouteArlesDelos(Game& g) { RunRoute(g, Row(RouteId::ArlesDelos)); }
// Road 10: the ends are Daos and Delos, with the same WildBird and Tyrant pair as road 9.
void RouteDaosDelos(Game& g) { RunRoute(g, Row(RouteId::DaosDelos)); }
// Road 11: the ends are Daos and JeanCave, the rolls meet WildBird and Tyrant, and the headers
// have 3 dashes a side.
void RouteDaosJeanCave(Game& g) { RunRoute(g, Row(RouteId::DaosJeanCave)); }
// Road 12: the ends are Arles and MountGiza, and the rolls meet WildBird and Tyrant.
void RouteArlesMountGiza(Game& g) { RunRoute(g, Row(RouteId::ArlesMountGiza)); }
// Road 13: the ends are Delos and UtaiCheckpoint, and the rolls meet Lich and SnowBear.
void RouteDelosUtai(Game& g) { RunRoute(g, Row(RouteId::DelosUtai)); }
// Road 14: the ends are Daos and KronCheckpoint, and the rolls meet WildBird and Tyrant.
void RouteDaosKron(Game& g) { RunRoute(g, Row(RouteId::DaosKron)); }
// Road 15: the ends are UtaiCheckpoint and Tristan, and the rolls meet Manticore and Fenrir.
void RouteUtaiTristan(Game& g) { RunRoute(g, Row(RouteId::UtaiTristan)); }
// Road 16: the ends are Tristan and Kaku, and the rolls meet Manticore and DarkBishop, with 5
// header dashes and 34-wide closing lines. Road 18 joins the same two ends with a different row.
void RouteTristanKakuFromTristan(Game& g) { RunRoute(g, Row(RouteId::TristanKakuFromTristan)); }
// Road 17: the ends are Tristan and TowerOfRevenge, and the rolls meet Yeti and Fenrir.
void RouteTristanTowerOfRevenge(Game& g) { RunRoute(g, Row(RouteId::TristanTowerOfRevenge)); }
// Road 18: the same ends as road 16, but the rolls meet Manticore and Fenrir, with 3 header dashes
// and 30-wide closing lines.
void RouteTristanKakuFromKaku(Game& g) { RunRoute(g, Row(RouteId::TristanKakuFromKaku)); }
// Road 19: the ends are Kaku and KirovCheckpoint, and the rolls meet Manticore and Fenrir.
void RouteKakuKirov(Game& g) { RunRoute(g, Row(RouteId::KakuKirov)); }
// Road 20: the ends are Kaku and NamelessVillage, and the rolls meet Yeti and Fenrir.
void RouteKakuNamelessVillage(Game& g) { RunRoute(g, Row(RouteId::KakuNamelessVillage)); }
// Road 21: the ends are KronCheckpoint and Siria, and the rolls meet RoyalGuard and GreatOgre.
void RouteKronSiria(Game& g) { RunRoute(g, Row(RouteId::KronSiria)); }
// Road 22: the ends are Siria and GaiaKnightCity, and the rolls meet Antlion and Sandworm.
void RouteSiriaGaia(Game& g) { RunRoute(g, Row(RouteId::SiriaGaia)); }
// Road 23: the ends are Siria and ElfForest, and the rolls meet Antlion and GreatOgre.
void RouteSiriaElfForest(Game& g) { RunRoute(g, Row(RouteId::SiriaElfForest)); }
// Road 24: the ends are KirovCheckpoint and Nagisaan, and the rolls meet Rugeie and Rubicante.
void RouteKirovNagisaan(Game& g) { RunRoute(g, Row(RouteId::KirovNagisaan)); }
// Road 25: the ends are Nagisaan and DwarfCave, and the rolls meet OctoMammoth and Rubicante.
void RouteNagisaanDwarfCave(Game& g) { RunRoute(g, Row(RouteId::NagisaanDwarfCave)); }
// Road 26: the ends are Nagisaan and Tenroukaku, the rolls meet Rugeie and Rubicante, and the
// closing lines are 26 wide.
void RouteNagisaanTenroukaku(Game& g) { RunRoute(g, Row(RouteId::NagisaanTenroukaku)); }
// Road 27: the ends are Galia and Miria, and the rolls meet Ainjido and ArmBear.
void RouteGaliaMiria(Game& g) { RunRoute(g, Row(RouteId::GaliaMiria)); }
// Road 28: the ends are Miria and EarthCave, and the rolls meet Ainjido and ArmBear.
void RouteMiriaEarthCave(Game& g) { RunRoute(g, Row(RouteId::MiriaEarthCave)); }
// Road 29: the ends are Miria and AncientForest, and the rolls meet Hawkman and ArmBear.
void RouteMiriaAncientForest(Game& g) { RunRoute(g, Row(RouteId::MiriaAncientForest)); }
// Road 30: the ends are Miria and GolgothaHill, and the rolls meet Ainjido and ArmBear.
void RouteMiriaGolgothaHill(Game& g) { RunRoute(g, Row(RouteId::MiriaGolgothaHill)); }
// Road 31: the ends are Miria and KoryumonCheckpoint, and the rolls meet Hawkman and ArmBear.
void RouteMiriaKoryumon(Game& g) { RunRoute(g, Row(RouteId::MiriaKoryumon)); }
// Road 32: the ends are KoryumonCheckpoint and Son, the rolls meet Hawkman and ArmBear, and the
// headers have 4 dashes a side.
void RouteKoryumonSon(Game& g) { RunRoute(g, Row(RouteId::KoryumonSon)); }
// Road 33: the ends are ValenciaCastleTown and Mints, and the rolls meet Magus and Peshurumega.
void RouteValenciaMints(Game& g) { RunRoute(g, Row(RouteId::ValenciaMints)); }
// Road 34, the last row: the ends are Siria and MountHakutei, and the rolls meet Magus and
// Peshurumega, as on road 33.
void RouteSiriaMountHakutei(Game& g) { RunRoute(g, Row(RouteId::SiriaMountHakutei)); }

}  // namespace lambert
