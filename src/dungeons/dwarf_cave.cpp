// ドワーフの洞窟: the dwarves' hideout south-west of Nagisaan, on two levels. Their king holds
// the kidnapped mayor of Tenroukaku in the chief's room at the far end of the deep part.
#include "battle/battle.h"
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"

namespace lambert {

namespace {

// Farewell stays null, and WritesRoute 1 writes entry side 1 together with
// RouteId::NagisaanDwarfCave.
constexpr DungeonExit kExit{
    .Scene = SceneId::None,
    .WritesRoute = 1,
    .Route = RouteId::NagisaanDwarfCave,
};

// The king's last speech fills SecondLine, so it prints as two lines under one speaker. Every
// entry keeps the default of two line breaks.
constexpr SpeechLine kChiefBefore[] = {
    {"ランベルト", "どうやら、ここが奴らのアジトのようだな。"},
    {"ドワーフ王", "ここがわしらドワーフのアジトと知って来たのか？"},
    {"ランベルト", "ああ。市長を助けに来た。"},
    {"ドワーフ王", "市長からはたんまりと身代金をしぼり取るつもりじゃ。そう簡単には返さんぞ。",
     "返してほしければ、わしを倒してみるがいい！"},
};

// Heard only after the king is beaten, and before the stage moves on to MayorRescued.
constexpr SpeechLine kChiefAfter[] = {
    {"ランベルト", "市長、お怪我はありませんか？"},
    {"惣流", "あなたは、革命軍のランベルト殿ですか？"},
    {"ランベルト", "はい。雪舟斎殿に頼まれ、市長を助けに参りました。"},
    {"惣流", "本当に、本当にありがとうございます。"},
    {"ランベルト", "では、天楼閣市に戻って同盟の調印式を行いましょう。"},
};

// The dwarf king guards the mayor while the rescue is under way; at any other progress the room
// is a plain room with its menu (the cave cannot be reached before the request, and the rescue
// happens once).
bool ChiefRoom(Game& g) {
    // Any stage but MayorKidnapped answers true, so the room acts as a plain room and its one east
    // step follows in the same pass.
    if (g.state.StoryProgress != static_cast<int16_t>(StoryStage::MayorKidnapped)) return true;
    PlaySpeech(g, kChiefBefore);
    // LoadMonster sets up the king as the enemy, so it has to come before RunBattle.
    LoadMonster(g, MonsterId::DwarfKing);
    RunBattle(g);
    // A lost fight answers false with the stage still MayorKidnapped, and no menu is shown in this
    // pass.
    if (g.flags.GameOver != 0) return false;
    PlaySpeech(g, kChiefAfter);
    // This change is what keeps the fight from repeating, because the next entry fails the stage
    // check above.
    g.state.StoryProgress = static_cast<int16_t>(StoryStage::MayorRescued);
    return true;
}

// Only Handler is set. DoneFlag, Boss and the speech spans stay at their defaults, since ChiefRoom
// plays its own scene and fight.
constexpr RoomEvent kChief{.Kind = RoomEventKind::Custom, .Handler = ChiefRoom};

constexpr DungeonRoom kRooms[] = {
    {.X = 0, .Y = 0, .Floor = 1, .Header = "---<<ドワーフの洞窟【浅奥：入口】>>---", .CloseWidth = 38,
     .Options = {ExitOption("渚庵の町に向かう"), kNorth, kEast, kWest}},
    {.X = -1, .Y = 0, .Floor = 1, .Header = "---<<ドワーフの洞窟【浅奥：壁の間】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kEast}},
    {.X = 1, .Y = 0, .Floor = 1, .Header = "---<<ドワーフの洞窟【浅奥：狭い道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = 1, .Y = 1, .Floor = 1, .Header = "---<<ドワーフの洞窟【浅奥：広間】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kSouth}},
    {.X = 0, .Y = 1, .Floor = 1, .Header = "---<<ドワーフの洞窟【浅奥：広い道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = 0, .Y = 2, .Floor = 1, .Header = "---<<ドワーフの洞窟【浅奥：分岐点】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kEast, kSouth, kWest}},
    {.X = 1, .Y = 2, .Floor = 1, .Header = "---<<ドワーフの洞窟【浅奥：暗い道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = 2, .Y = 2, .Floor = 1, .Header = "---<<ドワーフの洞窟【浅奥：暗黒の間】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kWest}},
    {.X = -1, .Y = 2, .Floor = 1, .Header = "---<<ドワーフの洞窟【浅奥：明るい道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kNorth, kEast}},
    {.X = -1, .Y = 3, .Floor = 1, .Header = "---<<ドワーフの洞窟【浅奥：深奥への道】>>---", .CloseWidth = 44,
     .Rolls = 1, .Options = {StairsOption("深奥に進む", 0, 0, 2), kSouth}},
    {.X = 0, .Y = 0, .Floor = 2, .Header = "---<<ドワーフの洞窟【深奥：浅奥への道】>>---", .CloseWidth = 44,
     .Rolls = 1, .Options = {StairsOption("浅奥に進む", -1, 3, 1), kNorth, kEast}},
    {.X = 1, .Y = 0, .Floor = 2, .Header = "---<<ドワーフの洞窟【深奥：悪夢の道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = 2, .Y = 0, .Floor = 2, .Header = "---<<ドワーフの洞窟【深奥：彫刻の間】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kWest}},
    {.X = 0, .Y = 1, .Floor = 2, .Header = "---<<ドワーフの洞窟【深奥：漆黒の道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = 0, .Y = 2, .Floor = 2, .Header = "---<<ドワーフの洞窟【深奥：光明の道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kEast, kSouth}},
    {.X = 1, .Y = 2, .Floor = 2, .Header = "---<<ドワーフの洞窟【深奥：絶壁】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = 2, .Y = 2, .Floor = 2, .Header = "---<<ドワーフの洞窟【深奥：鈍者の道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kSouth, kWest}},
    {.X = 2, .Y = 1, .Floor = 2, .Header = "---<<ドワーフの洞窟【深奥：愚者の道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = 1, .Y = 1, .Floor = 2, .Header = "---<<ドワーフの洞窟【深奥：首長の間】>>---", .CloseWidth = 42,
     .Options = {kEast}, .Event = &kChief},
};

// With RollOfFour, rand() % 4 gives 0 for Andaguranda and 1 for AbyssWorm, so a roll of 2 or 3
// brings no fight. No rare monster is set, and the null LoadEnemy means LoadMonster is used.
constexpr DungeonDef kDwarfCave{
    .Scene = SceneId::DwarfCave,
    .UsesFloor = 1,
    .Encounter = EncounterRule::RollOfFour,
    .MonsterA = MonsterId::Andaguranda,
    .MonsterB = MonsterId::AbyssWorm,
    .Rooms = kRooms,
    .Exit = &kExit,
};

}  // namespace

// Hands out the constant record itself, for the shape checks.
const DungeonDef& DwarfCaveRecord() { return kDwarfCave; }

void DungeonDwarfCave(Game& g) { RunDungeon(g, kDwarfCave); }

}  // namespace lambert
