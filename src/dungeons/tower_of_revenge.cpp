// 復讐の塔: a tower west of Tristan, one winding path up three floors. A legendary creature lives
// here, 丸太さんJr, seldom met; beating it yields the mysterious ore that the smiths of Son can
// forge. The tower has no boss and no treasure room.
#include "core/console_io.h"
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"

namespace lambert {

namespace {

constexpr DungeonExit kExit{
    .Scene = SceneId::None,
    .WritesRoute = 1,
    .Route = RouteId::TristanTowerOfRevenge,
};

// Told right after the rare monster's defeat; the routine has already recorded the ore.
void OreFound(Game& g) {
    SayLine(g, "ランベルト", {"ん？何だこれは・・・？"}, 3);
    PrintAndWait(g, "【謎の鉱物】を手に入れた [▼]", 3);
}

// Each floor is one path: from (0, 0) south, west along the south side, north up the west side,
// east along the north side to the stairs up at (0, 1); on 3F the path ends south of 廊下⑥.
constexpr DungeonRoom kRooms[] = {
    // 1F
    {.X = 0, .Y = 0, .Floor = 1, .Header = "---<<復讐の塔【1F：入口】>>---", .CloseWidth = 30,
     .Options = {ExitOption("トリスタン市に向かう"), kSouth}},
    {.X = 0, .Y = -1, .Floor = 1, .Header = "---<<復讐の塔【1F：廊下①】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = -1, .Y = -1, .Floor = 1, .Header = "---<<復讐の塔【1F：廊下②】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = -2, .Y = -1, .Floor = 1, .Header = "---<<復讐の塔【1F：廊下③】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kEast}},
    {.X = -2, .Y = 0, .Floor = 1, .Header = "---<<復讐の塔【1F：廊下④】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = -2, .Y = 1, .Floor = 1, .Header = "---<<復讐の塔【1F：廊下⑤】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kEast, kSouth}},
    {.X = -1, .Y = 1, .Floor = 1, .Header = "---<<復讐の塔【1F：廊下⑥】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = 0, .Y = 1, .Floor = 1, .Header = "---<<復讐の塔【1F：2Fへの階段】>>---", .CloseWidth = 36, .Rolls = 1,
     .Options = {StairsOption("2Fに進む", 0, 0, 2), kWest}},
    // 2F
    {.X = 0, .Y = 0, .Floor = 2, .Header = "---<<復讐の塔【2F：1Fへの階段】>>---", .CloseWidth = 36, .Rolls = 1,
     .Options = {StairsOption("1Fに進む", 0, 1, 1), kSouth}},
    {.X = 0, .Y = -1, .Floor = 2, .Header = "---<<復讐の塔【2F：廊下①】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = -1, .Y = -1, .Floor = 2, .Header = "---<<復讐の塔【2F：廊下②】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = -2, .Y = -1, .Floor = 2, .Header = "---<<復讐の塔【2F：廊下③】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kEast}},
    {.X = -2, .Y = 0, .Floor = 2, .Header = "---<<復讐の塔【2F：廊下④】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = -2, .Y = 1, .Floor = 2, .Header = "---<<復讐の塔【2F：廊下⑤】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kEast, kSouth}},
    {.X = -1, .Y = 1, .Floor = 2, .Header = "---<<復讐の塔【2F：廊下⑥】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = 0, .Y = 1, .Floor = 2, .Header = "---<<復讐の塔【2F：3Fへの階段】>>---", .CloseWidth = 36, .Rolls = 1,
     .Options = {StairsOption("3Fに進む", 0, 0, 3), kWest}},
    // 3F
    {.X = 0, .Y = 0, .Floor = 3, .Header = "---<<復讐の塔【3F：2Fへの階段】>>---", .CloseWidth = 36, .Rolls = 1,
     .Options = {StairsOption("2Fに進む", 0, 1, 2), kSouth}},
    {.X = 0, .Y = -1, .Floor = 3, .Header = "---<<復讐の塔【3F：廊下①】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = -1, .Y = -1, .Floor = 3, .Header = "---<<復讐の塔【3F：廊下②】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = -2, .Y = -1, .Floor = 3, .Header = "---<<復讐の塔【3F：廊下③】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kEast}},
    {.X = -2, .Y = 0, .Floor = 3, .Header = "---<<復讐の塔【3F：廊下④】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = -2, .Y = 1, .Floor = 3, .Header = "---<<復讐の塔【3F：廊下⑤】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kEast, kSouth}},
    {.X = -1, .Y = 1, .Floor = 3, .Header = "---<<復讐の塔【3F：廊下⑥】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kSouth, kWest}},
    {.X = -1, .Y = 0, .Floor = 3, .Header = "---<<復讐の塔【3F：行き止まり】>>---", .CloseWidth = 36, .Rolls = 1,
     .Options = {kNorth}},
};

constexpr DungeonDef kTowerOfRevenge{
    .Scene = SceneId::TowerOfRevenge,
    .UsesFloor = 1,
    .Encounter = EncounterRule::RollOfTen,
    .MonsterA = MonsterId::Shumeruke,
    .MonsterB = MonsterId::Merumaraizu,
    .RareMonster = MonsterId::MarutaJr,
    .Rooms = kRooms,
    .Exit = &kExit,
    .RareFlag = &GameState::MysteriousOre,
    .RareFound = OreFound,
};

}  // namespace

const DungeonDef& TowerOfRevengeRecord() { return kTowerOfRevenge; }

void DungeonTowerOfRevenge(Game& g) { RunDungeon(g, kTowerOfRevenge); }

}  // namespace lambert
