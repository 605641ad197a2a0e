// テイル湖の古城: the old castle on Tail Lake, reached by boat from Teim. Its master waits in the
// throne room on 3F; beating it takes the castle for the revolutionary army.
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"

namespace lambert {

namespace {

constexpr SpeechLine kFarewell{"アレン", "それじゃ、テイムに戻るか。"};

// Unlike the road-linked dungeons, the exit goes straight back to the Teim scene with アレン's
// farewell and writes no route.
constexpr DungeonExit kExit{
    .Farewell = &kFarewell,
    .Scene = SceneId::Teim,
    .WritesRoute = 0,
};

constexpr SpeechLine kThroneBefore[] = {
    {"ランベルト", "ここが王座の間か・・・。"},
    {"レイシス", "気をつけろ、ランベルト。何かいるぞ。"},
    {"？？？", "グルルルルルル・・・。"},
    {"ランベルト", "こいつがこの城の主のようだな。"},
    {"レイシス", "こいつを倒せば、このあたりの魔物もいなくなるってわけだ。"},
    {"ランベルト", "よし、いくぞ！"},
};

constexpr SpeechLine kThroneAfter[] = {
    {"レイシス", "ふう、なんとか倒せたみたいだな。"},
};

// The castle is taken: the revolutionary army chooses its leader next.
void CastleTaken(Game& g) {
    // The reward first writes the story stage, then sets Scene to the leader vote, the army's next
    // step.
    g.state.StoryProgress = static_cast<int16_t>(StoryStage::CastleTaken);
    g.state.Scene = static_cast<int16_t>(SceneId::LeaderVote);
}

// Unlike the guarded-treasure events, this dungeon boss carries no DoneFlag. Its after-line and
// CastleTaken follow the win.
constexpr RoomEvent kThrone{
    .Kind = RoomEventKind::DungeonBoss,
    .Boss = MonsterId::SkullDragon,
    .Before = kThroneBefore,
    .After = kThroneAfter,
    .Reward = CastleTaken,
};

// Both 2F stair rooms, (0, 0) and (-2, 0), print this header, so both close with 42 dashes.
constexpr const char* kStairsHall = "---<<テイル湖の古城【2F：階段前通路】>>---";

// StairsOption takes the destination x, y and floor. For example, 1F (1, 1) goes up to 2F (0, 0),
// and that room's way down returns to (1, 1) on floor 1. On 2F the path winds north to (0, 2),
// west to (-2, 2), then south to the 3F stairs at (-2, 0). The throne room at 3F (1, 0) holds only
// its event, with no header or options.
constexpr DungeonRoom kRooms[] = {
    {.X = 0, .Y = 0, .Floor = 1, .Header = "---<<テイル湖の古城【1F：船着場】>>---", .CloseWidth = 38,
     .Options = {ExitOption("港町テイムに戻る"), kNorth}},
    {.X = 0, .Y = 1, .Floor = 1, .Header = "---<<テイル湖の古城【1F：ホール】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kSouth, kEast, kWest}},
    {.X = -1, .Y = 1, .Floor = 1, .Header = "---<<テイル湖の古城【1F：会議室】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kEast}},
    {.X = 1, .Y = 1, .Floor = 1, .Header = "---<<テイル湖の古城【1F：階段前通路】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {StairsOption("2Fに進む", 0, 0, 2), kWest}},
    {.X = 0, .Y = 0, .Floor = 2, .Header = kStairsHall, .CloseWidth = 42, .Rolls = 1,
     .Options = {StairsOption("1Fに進む", 1, 1, 1), kNorth}},
    {.X = 0, .Y = 1, .Floor = 2, .Header = "---<<テイル湖の古城【2F：通路①】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = 0, .Y = 2, .Floor = 2, .Header = "---<<テイル湖の古城【2F：通路②】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kWest, kSouth}},
    {.X = -1, .Y = 2, .Floor = 2, .Header = "---<<テイル湖の古城【2F：通路③】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kWest, kEast}},
    {.X = -2, .Y = 2, .Floor = 2, .Header = "---<<テイル湖の古城【2F：通路④】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kSouth, kEast}},
    {.X = -2, .Y = 1, .Floor = 2, .Header = "---<<テイル湖の古城【2F：通路⑤】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kSouth, kNorth}},
    {.X = -2, .Y = 0, .Floor = 2, .Header = kStairsHall, .CloseWidth = 42, .Rolls = 1,
     .Options = {StairsOption("3Fに進む", 0, 0, 3), kNorth}},
    {.X = 0, .Y = 0, .Floor = 3, .Header = "---<<テイル湖の古城【3F：階段前通路】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {StairsOption("2Fに進む", -2, 0, 2), kEast}},
    {.X = 1, .Y = 0, .Floor = 3, .Event = &kThrone},
};

// Every room except the landing and the throne rolls against zombies and fallen warriors.
constexpr DungeonDef kTailLakeCastle{
    .Scene = SceneId::TailLakeCastle,
    .UsesFloor = 1,
    .Encounter = EncounterRule::RollOfFour,
    .MonsterA = MonsterId::Zombie,
    .MonsterB = MonsterId::FallenWarrior,
    .Rooms = kRooms,
    .Exit = &kExit,
};

}  // namespace

const DungeonDef& TailLakeCastleRecord() { return kTailLakeCastle; }

void DungeonTailLakeCastle(Game& g) { RunDungeon(g, kTailLakeCastle); }

}  // namespace lambert
