// 白帝山: twelve rooms on one level north of Siria. On the sealed ground at its northern end the
// soul of ランフォード guards the holy sword viviriz; the sword replaces the hero's weapon without
// payment, and every crystal comes off the old blade.
#include "core/catalogue.h"
#include "core/crystals.h"
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"

namespace lambert {

namespace {

constexpr DungeonExit kExit{
    .Scene = SceneId::None,
    .WritesRoute = 1,
    .Route = RouteId::SiriaMountHakutei,
};

constexpr SpeechLine kGuardianBefore[] = {
    {"ランフォードの魂", "そなたも、vivirizを求めてここへ来たのか・・・。"},
    {"ランフォードの魂", "我はランフォードの魂。"},
    {"ランフォードの魂", "vivirizを継ぐ者が現れるのを待ち、この世をさまよい続けてきた。"},
    {"ランフォードの魂", "そなたがvivirizにふさわしい者かどうか、試させてもらうぞ。"},
};

constexpr SpeechLine kGuardianAfter[] = {
    {"ランフォードの魂", "そなたならば、vivirizを託すにふさわしい・・・。"},
    {"ランフォードの魂", "これでようやく、我もこの世から解き放たれる・・・。"},
    {nullptr, " 【vivirizを手に入れた】 [▼]"},
};

// The old weapon is given up with its trade-in value; the sword's six slots start empty.
void TakeHolySword(Game& g) {
    const WeaponDef* sword = FindWeapon(static_cast<int>(WeaponId::HolySword));
    if (sword == nullptr) return;
    g.state.Weapon = static_cast<int16_t>(WeaponId::HolySword);
    g.state.WeaponAttack = sword->Attack;
    g.state.WeaponTradeIn = sword->TradeIn;
    g.state.WeaponSlotCount = sword->CrystalSlots;
    UnequipAllCrystals(g);
}

constexpr RoomEvent kSealedGround{
    .Kind = RoomEventKind::GuardedTreasure,
    .DoneFlag = {&GameState::HolySwordTaken},
    .Boss = MonsterId::RanfordSoul,
    .Before = kGuardianBefore,
    .After = kGuardianAfter,
    .Reward = TakeHolySword,
};

// The fork lists its ways north, east, west, south.
constexpr DungeonRoom kRooms[] = {
    {.X = 0, .Y = 0, .Header = "---<<白帝山【入り口】>>---", .CloseWidth = 26,
     .Options = {ExitOption("シリアの町に向かう"), kNorth}},
    {.X = 0, .Y = 1, .Header = "---<<白帝山【分岐の道】>>---", .CloseWidth = 28, .Rolls = 1,
     .Options = {kNorth, kEast, kWest, kSouth}},
    {.X = -1, .Y = 1, .Header = "---<<白帝山【濃霧の道】>>---", .CloseWidth = 28, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = -2, .Y = 1, .Header = "---<<白帝山【絶壁の道】>>---", .CloseWidth = 28, .Rolls = 1,
     .Options = {kNorth, kEast}},
    {.X = -2, .Y = 2, .Header = "----<<白帝山【岸壁】>>----", .CloseWidth = 26, .Rolls = 1, .Options = {kSouth}},
    {.X = 1, .Y = 1, .Header = "---<<白帝山【起伏の多い道】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = 1, .Y = 2, .Header = "---<<白帝山【噴泉が上がる道】>>---", .CloseWidth = 34, .Rolls = 1,
     .Options = {kSouth}},
    {.X = 0, .Y = 2, .Header = "---<<白帝山【小さな祠のある道】>>---", .CloseWidth = 36, .Rolls = 1,
     .Options = {kWest, kSouth}},
    {.X = -1, .Y = 2, .Header = "---<<白帝山【幻聴が起こる道】>>---", .CloseWidth = 34, .Rolls = 1,
     .Options = {kNorth, kEast}},
    {.X = -1, .Y = 3, .Header = "---<<白帝山【幻覚が見える道】>>---", .CloseWidth = 34, .Rolls = 1,
     .Options = {kNorth, kWest, kSouth}},
    {.X = -2, .Y = 3, .Header = "---<<白帝山【小さな池のある道】>>---", .CloseWidth = 36, .Rolls = 1,
     .Options = {kEast}},
    {.X = -1, .Y = 4, .Header = "---<<白帝山【封印の地】>>---", .CloseWidth = 28, .Options = {kSouth},
     .Event = &kSealedGround},
};

constexpr DungeonDef kMountHakutei{
    .Scene = SceneId::MountHakutei,
    .UsesFloor = 1,
    .Encounter = EncounterRule::RollOfFour,
    .MonsterA = MonsterId::Spiritual,
    .MonsterB = MonsterId::HeatHaze,
    .Rooms = kRooms,
    .Exit = &kExit,
};

}  // namespace

const DungeonDef& MountHakuteiRecord() { return kMountHakutei; }

void DungeonMountHakutei(Game& g) { RunDungeon(g, kMountHakutei); }

}  // namespace lambert
