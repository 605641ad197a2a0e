#pragma once
// The dungeon routine and the shape of a dungeon's constant record.
//
// A dungeon is a table of rooms on a grid of up to three levels. RunDungeon shows the room at the
// hero's position once per pass: a rolling room draws an encounter, an event room plays its scene,
// and then the room's menu offers its own lines (steps, stairs, the exit, in-place actions), the
// item line, the heal line and the status line.
#include <array>
#include <cstdint>
#include <span>

#include "battle/bestiary.h"
#include "core/game.h"
#include "places/companions.h"

namespace lambert {

// A dungeon's own behaviour: an in-place menu action, a treasure's or a boss's state changes.
using DungeonAction = void (*)(Game&);
// A custom room event; answers whether the room's menu follows in the same pass.
using CustomRoomEvent = bool (*)(Game&);
// Writes one enemy into Enemy, ground element first (LoadMonster unless a dungeon has its own rows).
using EnemyLoader = void (*)(Game&, MonsterId);

enum class EncounterRule : int16_t {
    None = 0,    // no room rolls
    RollOfFour,  // rand() % 4: 0 the first monster, 1 the second
    RollOfTen,   // rand() % 10: 0-2 the first, 3-5 the second, 6 the rare one while it is unbeaten
};

enum class StepDirection : int16_t { North, South, East, West };

enum class RoomOptionKind : int16_t {
    Step,    // one room in a direction
    Stairs,  // to another level: all three coordinates written
    Exit,    // leave by the dungeon's exit (option 1 of the entrance)
    Action,  // the dungeon's own routine, in place
};

struct RoomPosition {
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Floor = 0;
};

struct RoomOption {
    const char* Text = nullptr;  // nullptr: no line (the end of the room's options)
    RoomOptionKind Kind = RoomOptionKind::Step;
    StepDirection Direction = StepDirection::North;
    RoomPosition Target{};
    DungeonAction Handler = nullptr;
};

constexpr const char* StepText(StepDirection d) {
    switch (d) {
        case StepDirection::North: return "北に進む";
        case StepDirection::South: return "南に進む";
        case StepDirection::East: return "東に進む";
        case StepDirection::West: return "西に進む";
    }
    return "";
}

constexpr RoomOption StepOption(StepDirection d) {
    return {.Text = StepText(d), .Kind = RoomOptionKind::Step, .Direction = d};
}
constexpr RoomOption StairsOption(const char* text, int16_t x, int16_t y, int16_t floor) {
    return {.Text = text, .Kind = RoomOptionKind::Stairs, .Target = {x, y, floor}};
}
constexpr RoomOption ExitOption(const char* text) { return {.Text = text, .Kind = RoomOptionKind::Exit}; }
constexpr RoomOption ActionOption(const char* text, DungeonAction handler) {
    return {.Text = text, .Kind = RoomOptionKind::Action, .Handler = handler};
}

inline constexpr RoomOption kNorth = StepOption(StepDirection::North);
inline constexpr RoomOption kSouth = StepOption(StepDirection::South);
inline constexpr RoomOption kEast = StepOption(StepDirection::East);
inline constexpr RoomOption kWest = StepOption(StepDirection::West);

// One spoken line of a scene (SayLine), or with no speaker a message printed as it stands; then
// the pause and the line breaks.
struct SpeechLine {
    const char* Speaker = nullptr;
    const char* Line = nullptr;
    const char* SecondLine = nullptr;  // a speech of two printed lines
    int16_t LineBreaks = 2;
};

// The saved record of an event: a 0/1 field of GameState (done once it is not 0), or an event
// word with its prime (done once divisible).
struct EventFlag {
    int16_t GameState::* Field = nullptr;
    int16_t Prime = 0;  // 0: a 0/1 field
};

bool IsFlagDone(const Game& g, const EventFlag& flag);
void MarkFlagDone(Game& g, const EventFlag& flag);

enum class RoomEventKind : int16_t {
    GuardedTreasure,  // the guardian once, its treasure, then the menu in the same pass
    RecruitOnEntry,   // a companion joins; the menu from the next pass on
    DungeonBoss,      // at every entry; a won fight ends the dungeon
    Custom,           // the dungeon's own handler decides
};

struct RoomEvent {
    RoomEventKind Kind = RoomEventKind::Custom;
    EventFlag DoneFlag{};  // GuardedTreasure, RecruitOnEntry (the companion's joined flag)
    MonsterId Boss = MonsterId::None;
    std::span<const SpeechLine> Before{};  // before the fight or the recruit
    std::span<const SpeechLine> After{};   // after a won fight
    DungeonAction Reward = nullptr;        // state changes after the After lines
    CompanionId Companion{};           // RecruitOnEntry
    CustomRoomEvent Handler = nullptr;         // Custom
};

struct MonsterPair {
    MonsterId First = MonsterId::None;
    MonsterId Second = MonsterId::None;
};

constexpr int kMaxRoomOptions = 4;
constexpr const char* kStatusText = "ステータスを見る";

struct DungeonRoom {
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Floor = 1;
    const char* Header = nullptr;  // nullptr only in rooms whose event never shows a menu
    int16_t CloseWidth = 0;
    int16_t Rolls = 0;
    MonsterPair Pair{};  // replaces the dungeon's two monsters in this room when set
    std::array<RoomOption, kMaxRoomOptions> Options{};  // numbered 1..k, up to the first empty one
    const char* StatusText = kStatusText;
    const RoomEvent* Event = nullptr;
};

// The number of the room's own menu lines.
int RoomOptionCount(const DungeonRoom& room);

struct DungeonExit {
    const SpeechLine* Farewell = nullptr;
    SceneId Scene = SceneId::None;
    int16_t WritesRoute = 0;  // 1: entry side 1 (the dungeon's end) and the road below
    RouteId Route = RouteId::None;
};

struct DungeonDef {
    SceneId Scene = SceneId::None;
    int16_t UsesFloor = 1;
    EncounterRule Encounter = EncounterRule::None;
    MonsterId MonsterA = MonsterId::None;
    MonsterId MonsterB = MonsterId::None;
    MonsterId RareMonster = MonsterId::None;
    std::span<const DungeonRoom> Rooms{};  // the entrance first; searched in this order
    const DungeonExit* Exit = nullptr;
    // RollOfTen: the rare monster is met while this field is 0 and sets it to 1 when beaten; then
    // RareFound tells of the find.
    int16_t GameState::* RareFlag = nullptr;
    DungeonAction RareFound = nullptr;
    EnemyLoader LoadEnemy = nullptr;  // nullptr: LoadMonster
};

// The room at the hero's position, or nullptr when no room of the dungeon lies there.
const DungeonRoom* FindRoom(const DungeonDef& def, const Travel& travel);

// Runs the dungeon from its entrance until LoopFlags.LeaveScene is 1.
void RunDungeon(Game& g, const DungeonDef& def);

// Plays scene lines in order.
void PlaySpeech(Game& g, std::span<const SpeechLine> lines);

}  // namespace lambert
