// マルク山: the mountain at the end of the road from Sheek. Its foot, mid-slope and summit are
// haunted by mimics and mermen; on the summit a dullahan carries the light orb that テッド of
// Sheek asked for. Taking it records the orb in Sheek's event word.
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"

namespace lambert {

namespace {

constexpr DungeonExit kExit{
    .Scene = SceneId::None,
    .WritesRoute = 1,
    .Route = RouteId::SheekMountMarc,
};

constexpr SpeechLine kGuardianBefore[] = {
    {"ランベルト", "行き止まりか・・・。光の玉なんてどこにも見当たらないぞ。"},
    {"？？？", "・・・"},
    {"ランベルト", "どうやら、こいつが持っているのが光の玉のようだな。"},
    {"？？？", "ウゥゥゥ・・・。"},
    {"ランベルト", "頼んで渡してくれる相手ではなさそうだ。"},
    {"ランベルト", "ならば、力ずくで奪い取るまでだ！"},
};

constexpr SpeechLine kGuardianAfter[] = {
    {nullptr, " 【光の玉を手に入れた】 [▼]"},
    {"ランベルト", "ふう、なんとか手に入れたぞ。"},
};

// The orb is event 5 of Sheek's word, which テッド's talk reads.
constexpr RoomEvent kGuardian{
    .Kind = RoomEventKind::GuardedTreasure,
    .DoneFlag = {&GameState::SheekEvents, 5},
    .Boss = MonsterId::Dullahan,
    .Before = kGuardianBefore,
    .After = kGuardianAfter,
};

constexpr DungeonRoom kRooms[] = {
    // ふもと
    {.X = 0, .Y = 0, .Floor = 1, .Header = "----<<マルク山【ふもと：入口】>>----", .CloseWidth = 36,
     .Options = {ExitOption("シークの町に向かう"), kNorth}},
    {.X = 0, .Y = 1, .Floor = 1, .Header = "----<<マルク山【ふもと：広場】>>----", .CloseWidth = 36, .Rolls = 1,
     .Options = {kSouth, kEast, kWest}},
    {.X = -1, .Y = 1, .Floor = 1, .Header = "---<<マルク山【ふもと：わき道】>>---", .CloseWidth = 36, .Rolls = 1,
     .Options = {kEast}},
    {.X = 1, .Y = 1, .Floor = 1, .Header = "---<<マルク山【ふもと：棘の道】>>---", .CloseWidth = 36, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = 1, .Y = 2, .Floor = 1, .Header = "---<<マルク山【ふもと：中腹への道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {StairsOption("中腹へ進む", 0, 0, 2), kSouth}},
    // 中腹
    {.X = 0, .Y = 0, .Floor = 2, .Header = "---<<マルク山【中腹：ふもとへの道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {StairsOption("ふもとへ進む", 1, 2, 1), kNorth, kEast}},
    {.X = 0, .Y = 1, .Floor = 2, .Header = "---<<マルク山【中腹：日の当たる場所】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kNorth, kEast, kSouth}},
    // Closed by 42 dashes under its 38-byte header.
    {.X = 0, .Y = 2, .Floor = 2, .Header = "---<<マルク山【中腹：行き止まり】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kSouth}},
    {.X = 1, .Y = 0, .Floor = 2, .Header = "----<<マルク山【中腹：険しい道】>>----", .CloseWidth = 38, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = 1, .Y = 1, .Floor = 2, .Header = "---<<マルク山【中腹：マルク山の中心】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kEast, kSouth, kWest}},
    {.X = 2, .Y = 1, .Floor = 2, .Header = "---<<マルク山【中腹：光が届かない場所】>>---", .CloseWidth = 44, .Rolls = 1,
     .Options = {kNorth, kSouth, kWest}},
    {.X = 2, .Y = 2, .Floor = 2, .Header = "-----<<マルク山【中腹：崖】>>-----", .CloseWidth = 34, .Rolls = 1,
     .Options = {kSouth}},
    {.X = 2, .Y = 0, .Floor = 2, .Header = "---<<マルク山【中腹：山頂への道】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {StairsOption("山頂へ進む", 0, 0, 3), kNorth}},
    // 山頂
    {.X = 0, .Y = 0, .Floor = 3, .Header = "---<<マルク山【山頂：中腹への道】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {StairsOption("中腹へ進む", 2, 0, 2), kNorth}},
    {.X = 0, .Y = 1, .Floor = 3, .Header = "---<<マルク山【山頂：英雄が歩いた道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = 0, .Y = 2, .Floor = 3, .Header = "---<<マルク山【山頂：英雄が眠る場所】>>---", .CloseWidth = 42,
     .Options = {kSouth}, .Event = &kGuardian},
};

constexpr DungeonDef kMountMarc{
    .Scene = SceneId::MountMarc,
    .UsesFloor = 1,
    .Encounter = EncounterRule::RollOfFour,
    .MonsterA = MonsterId::Mimic,
    .MonsterB = MonsterId::Merman,
    .Rooms = kRooms,
    .Exit = &kExit,
};

}  // namespace

const DungeonDef& MountMarcRecord() { return kMountMarc; }

void DungeonMountMarc(Game& g) { RunDungeon(g, kMountMarc); }

}  // namespace lambert
