// The three shrines around the old capital Miria, each an entrance and one inner room with no
// random battles: in the Earth Cave バハムート guards the god shield, in the Ancient Forest アニマ
// guards the crystal 裁魔神天冥剣, and in the rift of Golgotha Hill the black monster waits once
// the game has been cleared.
#include "battle/battle.h"
#include "core/catalogue.h"
#include "core/console_io.h"
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"

namespace lambert {

namespace {

constexpr const char* kToMiria = "旧都ミリアに向かう";

// The two guardians speak alike.
constexpr const char* kGuardianIntro = "我はこの宝を守る者。";
constexpr const char* kGuardianTest = "汝がこの宝にふさわしい者か、試させてもらおう。";
constexpr const char* kGuardianWorthy = "汝はこの宝にふさわしい者のようだ。持っていくがよい。";

// The Earth Cave.

constexpr SpeechLine kBahamutBefore[] = {
    {"バハムート", kGuardianIntro},
    {"バハムート", kGuardianTest},
};
constexpr SpeechLine kBahamutAfter[] = {
    {"バハムート", kGuardianWorthy},
    {nullptr, " 【神の盾を手に入れた】 [▼]"},
};

// The shield held before is replaced without a trade-in.
void TakeGodShield(Game& g) {
    g.state.Shield = static_cast<int16_t>(ShieldId::GodShield);
    g.state.ShieldDefense = 60;
    g.state.ShieldTradeIn = 10000;
}

constexpr RoomEvent kBahamut{
    .Kind = RoomEventKind::GuardedTreasure,
    .DoneFlag = {&GameState::GodShieldTaken},
    .Boss = MonsterId::Bahamut,
    .Before = kBahamutBefore,
    .After = kBahamutAfter,
    .Reward = TakeGodShield,
};

constexpr DungeonRoom kEarthCaveRooms[] = {
    {.X = 0, .Y = 0, .Floor = 1, .Header = "---<<アースの洞窟【入口】>>---", .CloseWidth = 30,
     .Options = {ExitOption(kToMiria), kNorth}},
    {.X = 0, .Y = 1, .Floor = 1, .Header = "---<<アースの洞窟【宝の間】>>---", .CloseWidth = 31,
     .Options = {kSouth}, .Event = &kBahamut},
};

constexpr DungeonExit kEarthCaveExit{.WritesRoute = 1, .Route = RouteId::MiriaEarthCave};

constexpr DungeonDef kEarthCave{
    .Scene = SceneId::EarthCave,
    .UsesFloor = 1,
    .Rooms = kEarthCaveRooms,
    .Exit = &kEarthCaveExit,
};

// The Ancient Forest.

constexpr SpeechLine kAnimaBefore[] = {
    {"アニマ", kGuardianIntro},
    {"アニマ", kGuardianTest},
};
constexpr SpeechLine kAnimaAfter[] = {
    {"アニマ", kGuardianWorthy},
    {nullptr, " 【裁魔神天冥剣を手に入れた】 [▼]"},
};

// The only source of this crystal: into the bag, not into a slot.
void TakeJudgmentSword(Game& g) {
    g.state.CrystalStates[static_cast<std::size_t>(CrystalId::JudgmentSword) - 1] =
        static_cast<int16_t>(CrystalState::InBag);
}

constexpr RoomEvent kAnima{
    .Kind = RoomEventKind::GuardedTreasure,
    .DoneFlag = {&GameState::JudgmentSwordTaken},
    .Boss = MonsterId::Anima,
    .Before = kAnimaBefore,
    .After = kAnimaAfter,
    .Reward = TakeJudgmentSword,
};

constexpr DungeonRoom kAncientForestRooms[] = {
    {.X = 0, .Y = 0, .Floor = 1, .Header = "-----<<古の森【入口】>>-----", .CloseWidth = 28,
     .Options = {ExitOption(kToMiria), kNorth}},
    {.X = 0, .Y = 1, .Floor = 1, .Header = "-----<<古の森【宝の間】>>-----", .CloseWidth = 29,
     .Options = {kSouth}, .Event = &kAnima},
};

constexpr DungeonExit kAncientForestExit{.WritesRoute = 1, .Route = RouteId::MiriaAncientForest};

constexpr DungeonDef kAncientForest{
    .Scene = SceneId::AncientForest,
    .UsesFloor = 1,
    .Rooms = kAncientForestRooms,
    .Exit = &kAncientForestExit,
};

// Golgotha Hill.

// Before the game is cleared the rift only feels wrong; afterwards the black monster fights there
// until it is beaten. A flag that a damaged save left at another value than 0 or 1 counts as set,
// so the room always reaches its menu.
bool OpenRift(Game& g) {
    if (g.state.GameCleared == 0) {
        Print(g, "ランベルト\n");
        PrintAndWait(g, " 「なんだか、ここは嫌な感じがするな・・・。」 [▼]");
        return true;
    }
    if (g.state.BlackMonsterDefeated == 0) {
        Print(g, "黒き魔物\n");
        PrintAndWait(g, " 「千年の時を経て、我は再び蘇った・・・。」 [▼]");
        LoadMonster(g, MonsterId::BlackMonster);
        RunBattle(g);
        if (g.flags.GameOver != 0) return false;
        g.state.BlackMonsterDefeated = 1;
    }
    return true;
}

constexpr RoomEvent kRift{.Kind = RoomEventKind::Custom, .Handler = OpenRift};

constexpr DungeonRoom kGolgothaHillRooms[] = {
    {.X = 0, .Y = 0, .Floor = 1, .Header = "---<<ゴルゴダの丘【入口】>>---", .CloseWidth = 30,
     .Options = {ExitOption(kToMiria), kNorth}},
    {.X = 0, .Y = 1, .Floor = 1, .Header = "---<<ゴルゴダの丘【次元の裂け目】>>---", .CloseWidth = 38,
     .Options = {kSouth}, .Event = &kRift},
};

constexpr DungeonExit kGolgothaHillExit{.WritesRoute = 1, .Route = RouteId::MiriaGolgothaHill};

constexpr DungeonDef kGolgothaHill{
    .Scene = SceneId::GolgothaHill,
    .UsesFloor = 1,
    .Rooms = kGolgothaHillRooms,
    .Exit = &kGolgothaHillExit,
};

}  // namespace

const DungeonDef& EarthCaveRecord() { return kEarthCave; }
const DungeonDef& AncientForestRecord() { return kAncientForest; }
const DungeonDef& GolgothaHillRecord() { return kGolgothaHill; }

void DungeonEarthCave(Game& g) { RunDungeon(g, kEarthCave); }
void DungeonAncientForest(Game& g) { RunDungeon(g, kAncientForest); }
void DungeonGolgothaHill(Game& g) { RunDungeon(g, kGolgothaHill); }

}  // namespace lambert
