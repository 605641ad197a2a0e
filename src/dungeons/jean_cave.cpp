// ジーンの洞窟: the cave north of Daos, on two levels. In the fireflies' nest of the deep part the
// カイザードラゴン keeps the fluorite that ダオス asked for; taking it is recorded in Daos's word.
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"

namespace lambert {

namespace {

// Farewell stays null, and WritesRoute 1 records entry side 1 along with RouteId::DaosJeanCave.
constexpr DungeonExit kExit{
    .Scene = SceneId::None,
    .WritesRoute = 1,
    .Route = RouteId::DaosJeanCave,
};

// Played before the dragon fight on each entry while the nest's flag is not yet done.
constexpr SpeechLine kNestBefore[] = {
    {"？？？", "GRURURURURU・・・"},
    {"ランベルト", "やはり、こいつを倒さなければならないようだな。"},
    {"ランベルト", "それなら、力ずくでいただくまでだ！"},
};

// Heard only after a won fight. The first entry has no speaker, so the find notice prints as it
// stands before Lambert speaks.
constexpr SpeechLine kNestAfter[] = {
    {nullptr, " 【螢石を手に入れた】 [▼]"},
    {"ランベルト", "ふう、なんとか手に入れたぞ。"},
};

// DoneFlag uses the event word with prime 7, so the nest counts as done once DaosEvents is
// divisible by 7. A value of 21 skips the dragon and shows the menu at once, while 20 still brings
// the fight. No Reward is set, and the find is kept in DaosEvents through this prime.
constexpr RoomEvent kNest{
    .Kind = RoomEventKind::GuardedTreasure,
    .DoneFlag = {&GameState::DaosEvents, 7},
    .Boss = MonsterId::KaiserDragon,
    .Before = kNestBefore,
    .After = kNestAfter,
};

constexpr DungeonRoom kRooms[] = {
    {.X = 0, .Y = 0, .Floor = 1, .Header = "---<<ジーンの洞窟【浅奥：入口】>>---", .CloseWidth = 36,
     .Options = {ExitOption("ダオスの町に向かう"), kEast}},
    {.X = 1, .Y = 0, .Floor = 1, .Header = "---<<ジーンの洞窟【浅奥：光が届く道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = 1, .Y = 1, .Floor = 1, .Header = "---<<ジーンの洞窟【浅奥：英雄の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kEast, kSouth}},
    {.X = 1, .Y = 2, .Floor = 1, .Header = "---<<ジーンの洞窟【浅奥：死者の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kSouth, kWest}},
    {.X = 0, .Y = 2, .Floor = 1, .Header = "---<<ジーンの洞窟【浅奥：光が届かない道】>>---", .CloseWidth = 46,
     .Rolls = 1, .Options = {StairsOption("深奥に進む", 0, 0, 2), kEast}},
    {.X = 2, .Y = 1, .Floor = 1, .Header = "---<<ジーンの洞窟【浅奥：盗賊の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kEast, kSouth, kWest}},
    {.X = 2, .Y = 0, .Floor = 1, .Header = "---<<ジーンの洞窟【浅奥：踏み外した道】>>---", .CloseWidth = 44,
     .Rolls = 1, .Options = {kNorth}},
    {.X = 3, .Y = 1, .Floor = 1, .Header = "---<<ジーンの洞窟【浅奥：鍾乳石の間】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = 3, .Y = 2, .Floor = 1, .Header = "---<<ジーンの洞窟【浅奥：コウモリの巣】>>---", .CloseWidth = 44,
     .Rolls = 1, .Options = {kSouth}},
    {.X = 0, .Y = 0, .Floor = 2, .Header = "---<<ジーンの洞窟【深奥：前人未到の道】>>---", .CloseWidth = 44,
     .Rolls = 1, .Options = {StairsOption("浅奥に進む", 0, 2, 1), kNorth, kEast}},
    {.X = 1, .Y = 0, .Floor = 2, .Header = "---<<ジーンの洞窟【深奥：歴史を刻む道】>>---", .CloseWidth = 44,
     .Rolls = 1, .Options = {kNorth, kEast, kWest}},
    {.X = 1, .Y = 1, .Floor = 2, .Header = "---<<ジーンの洞窟【深奥：追憶の間】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = 1, .Y = 2, .Floor = 2, .Header = "---<<ジーンの洞窟【深奥：悲しみの道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kEast, kSouth}},
    {.X = 2, .Y = 0, .Floor = 2, .Header = "---<<ジーンの洞窟【深奥：光が溢れる道】>>---", .CloseWidth = 44,
     .Rolls = 1, .Options = {kNorth, kWest}},
    {.X = 2, .Y = 1, .Floor = 2, .Header = "---<<ジーンの洞窟【深奥：行き止まり】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kSouth}},
    {.X = 2, .Y = 2, .Floor = 2, .Header = "---<<ジーンの洞窟【深奥：愚者の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kWest}},
    {.X = 0, .Y = 1, .Floor = 2, .Header = "---<<ジーンの洞窟【深奥：蛍が通る道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = 0, .Y = 2, .Floor = 2, .Header = "---<<ジーンの洞窟【深奥：蛍の巣】>>---", .CloseWidth = 38,
     .Options = {kSouth}, .Event = &kNest},
};

// With RollOfFour, rand() % 4 gives 0 for HugeLizard, 1 for StoneHead, and nothing for 2 or 3. The
// record has no rare monster and no loader of its own.
constexpr DungeonDef kJeanCave{
    .Scene = SceneId::JeanCave,
    .UsesFloor = 1,
    .Encounter = EncounterRule::RollOfFour,
    .MonsterA = MonsterId::HugeLizard,
    .MonsterB = MonsterId::StoneHead,
    .Rooms = kRooms,
    .Exit = &kExit,
};

}  // namespace

// The constant record, for the shape checks.
const DungeonDef& JeanCaveRecord() { return kJeanCave; }

void DungeonJeanCave(Game& g) { RunDungeon(g, kJeanCave); }

}  // namespace lambert
