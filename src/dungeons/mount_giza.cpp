// ギザ山: the mountain north-west of Arles, one level. At its northern end the great wizard
// クロウリー lives in his hut and joins the liberation army the first time the hero comes in.
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"

namespace lambert {

namespace {

constexpr DungeonExit kExit{
    .Scene = SceneId::None,
    .WritesRoute = 1,
    .Route = RouteId::ArlesMountGiza,
};

// Only the last line carries the extra nullptr and 3 fields; the other lines leave them at their
// defaults.
constexpr SpeechLine kHutScene[] = {
    {"？？？", "わしの眠りを妨げるのは誰じゃ？"},
    {"ランベルト", "あなたは誰ですか？"},
    {"クロウリー", "名前など忘れてしもうたわい。昔は【クロウリー】と呼ばれておったがの。"},
    {"ランベルト", "あなたが、あの大魔法使いのクロウリー様ですか？"},
    {"クロウリー", "それはもう、遠い昔の話じゃよ。"},
    {"ランベルト", "クロウリー様は第一次大陸戦争の英雄。もう300歳ぐらいのはずだが・・・。"},
    {"クロウリー", "わしの魔力が強すぎてな、この歳まで生き延びてしまったんじゃ。"},
    {"ランベルト", "赤月帝国が世界を闇に導こうとしています。止めるために力を貸してください。"},
    {"クロウリー", "赤月帝国か・・・懐かしい名じゃ。たまには外に出てみるかの。"},
    {"ランベルト", "それでは・・・？"},
    {"クロウリー", "わしの力、貸してやろう。", nullptr, 3},
};

// Nothing is fought here: the event sets no boss and no reward function. Its only payoff is
// CompanionId::Crowley, and its DoneFlag points at GameState::CrowleyJoined.
constexpr RoomEvent kHut{
    .Kind = RoomEventKind::RecruitOnEntry,
    .DoneFlag = {&GameState::CrowleyJoined, 0},
    .Before = kHutScene,
    .Companion = CompanionId::Crowley,
};

// Every room is on floor 1 and is found by x and y, and CloseWidth is the dash count of the line
// closing each header. The hut at (1, 3) is reached from the entrance by going north, east to (1,
// 1), then north twice. Only the entrance and the hut have no Rolls.
constexpr DungeonRoom kRooms[] = {
    {.X = 0, .Y = 0, .Floor = 1, .Header = "------<<ギザ山【入口】>>------", .CloseWidth = 30,
     .Options = {ExitOption("アルルの町に向かう"), kNorth}},
    {.X = 0, .Y = 1, .Floor = 1, .Header = "---<<ギザ山【泉が沸く場所】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kEast, kSouth, kWest}},
    {.X = -1, .Y = 1, .Floor = 1, .Header = "-----<<ギザ山【急な崖】>>-----", .CloseWidth = 30, .Rolls = 1,
     .Options = {kNorth, kEast}},
    {.X = -1, .Y = 2, .Floor = 1, .Header = "---<<ギザ山【行き止まり】>>---", .CloseWidth = 30, .Rolls = 1,
     .Options = {kSouth}},
    {.X = 1, .Y = 1, .Floor = 1, .Header = "---<<ギザ山【黄金に輝く道】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kEast, kWest}},
    {.X = 2, .Y = 1, .Floor = 1, .Header = "---<<ギザ山【草が生い茂る道】>>---", .CloseWidth = 34, .Rolls = 1,
     .Options = {kEast, kSouth, kWest}},
    {.X = 2, .Y = 0, .Floor = 1, .Header = "-----<<ギザ山【岸壁】>>-----", .CloseWidth = 28, .Rolls = 1,
     .Options = {kNorth}},
    {.X = 3, .Y = 1, .Floor = 1, .Header = "-----<<ギザ山【谷底】>>-----", .CloseWidth = 28, .Rolls = 1,
     .Options = {kWest}},
    {.X = 1, .Y = 2, .Floor = 1, .Header = "---<<ギザ山【岩が多い道】>>---", .CloseWidth = 30, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = 1, .Y = 3, .Floor = 1, .Header = "---<<ギザ山【大魔法使いの草庵】>>---", .CloseWidth = 36,
     .Options = {kSouth}, .Event = &kHut},
};

// Rooms with Rolls draw killer spiders and pyro hydras under the roll-of-four rule, and UsesFloor
// agrees with every room's Floor of 1.
constexpr DungeonDef kMountGiza{
    .Scene = SceneId::MountGiza,
    .UsesFloor = 1,
    .Encounter = EncounterRule::RollOfFour,
    .MonsterA = MonsterId::KillerSpider,
    .MonsterB = MonsterId::PyroHydra,
    .Rooms = kRooms,
    .Exit = &kExit,
};

}  // namespace

const DungeonDef& MountGizaRecord() { return kMountGiza; }

void DungeonMountGiza(Game& g) { RunDungeon(g, kMountGiza); }

}  // namespace lambert
