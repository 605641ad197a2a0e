#pragma once
// The game state: the saved record and the unsaved records every place uses.
#include <array>
#include <cstdint>
#include <string_view>

namespace lambert {

// Game numbers are signed 16-bit: compute in int, store through Wrap16 so every wrap is explicit.
constexpr int16_t Wrap16(long long v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

enum class CrystalState : int16_t { Attached = 0, InBag = 1, NotOwned = 2 };
enum class OreState : int16_t { NotFound = 0, Held = 1, Forged = 2 };

enum class StoryStage : int16_t {
    NewGame = 0,
    KnightMission = 1,
    CapitalTown = 2,
    Expedition = 3,
    JoinedRebels = 4,
    CastleTaken = 5,
    AllianceAgreed = 6,
    SigningDay = 7,
    ParisTaken = 8,
    TristanRefused = 9,
    SlumVisited = 10,
    TristanAllied = 11,
    GaiaAllied = 12,
    MayorKidnapped = 13,
    MayorRescued = 14,
    TenroukakuAllied = 15,
    SonPact = 16,
};

enum class RouteEnd : int16_t { A = 0, B = 1 };

enum class SceneId : int16_t {
    None = 0,
    Mints = 1,
    Teim = 2,
    TailLakeCastle = 3,
    LeaderVote = 4,
    RebelBase = 5,
    Sheek = 6,
    ParisCheckpoint = 7,
    MountMarc = 8,
    Calderon = 9,
    Galia = 10,
    Arles = 11,
    Daos = 12,
    Delos = 13,
    JeanCave = 14,
    MountGiza = 15,
    UtaiCheckpoint = 16,
    KronCheckpoint = 17,
    Tristan = 18,
    Kaku = 19,
    TowerOfRevenge = 20,
    KirovCheckpoint = 21,
    NamelessVillage = 22,
    Siria = 23,
    GaiaKnightCity = 24,
    ElfForest = 25,
    Nagisaan = 26,
    DwarfCave = 27,
    Tenroukaku = 28,
    Miria = 29,
    EarthCave = 30,
    AncientForest = 31,
    GolgothaHill = 32,
    KoryumonCheckpoint = 33,
    Son = 34,
    MountHakutei = 35,
    ValenciaCastleTown = 36,
    ValenciaPalace = 37,
};
constexpr int kSceneCount = 37;

enum class RouteId : int16_t {
    None = 0,
    MintsTeim = 1,
    TeimSheek = 2,
    SheekParis = 3,
    SheekMountMarc = 4,
    ParisCalderon = 5,
    MintsGalia = 6,
    CalderonArles = 7,
    CalderonDaos = 8,
    ArlesDelos = 9,
    DaosDelos = 10,
    DaosJeanCave = 11,
    ArlesMountGiza = 12,
    DelosUtai = 13,
    DaosKron = 14,
    UtaiTristan = 15,
    TristanKakuFromTristan = 16,
    TristanTowerOfRevenge = 17,
    TristanKakuFromKaku = 18,
    KakuKirov = 19,
    KakuNamelessVillage = 20,
    KronSiria = 21,
    SiriaGaia = 22,
    SiriaElfForest = 23,
    KirovNagisaan = 24,
    NagisaanDwarfCave = 25,
    NagisaanTenroukaku = 26,
    GaliaMiria = 27,
    MiriaEarthCave = 28,
    MiriaAncientForest = 29,
    MiriaGolgothaHill = 30,
    MiriaKoryumon = 31,
    KoryumonSon = 32,
    ValenciaMints = 33,
    SiriaMountHakutei = 34,
};
constexpr int kRouteCount = 34;

constexpr int kCrystalSlotCount = 6;
constexpr int kCrystalCount = 13;

// The saved record: 105 signed 16-bit fields in save order.
struct GameState {
    int16_t Lv = 1;
    int16_t Hp = 70;
    int16_t Wp = 20;
    int16_t MaxHp = 70;
    int16_t MaxWp = 20;
    int16_t Gold = 0;
    int16_t Power = 5;
    int16_t Defense = 5;
    int16_t Speed = 5;
    int16_t WeaponAttack = 7;
    int16_t ArmorDefense = 5;
    int16_t ShieldDefense = 2;
    int16_t Weapon = 0;
    int16_t Armor = 0;
    int16_t Shield = 0;
    int16_t StoryProgress = 0;
    int16_t ExpToNext = 15;
    int16_t WeaponTradeIn = 25;
    int16_t ArmorTradeIn = 40;
    int16_t ShieldTradeIn = 10;
    std::array<int16_t, kCrystalSlotCount> CrystalSlots{0, 0, 0, 0, 0, 0};
    int16_t WeaponSlotCount = 0;
    // Entry c-1 holds the CrystalState of crystal c.
    std::array<int16_t, kCrystalCount> CrystalStates{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    int16_t HealEnabled = 0;
    int16_t ChargeEnabled = 0;
    int16_t ElementalChangeEnabled = 0;
    int16_t ScopeEnabled = 0;
    int16_t LightningSpeedEnabled = 0;
    int16_t DreamIceSwordEnabled = 0;
    int16_t HeavenFlashSwordEnabled = 0;
    int16_t JudgmentSwordEnabled = 0;
    int16_t PrologueReportDone = 0;
    int16_t Scene = 0;
    int16_t MintsEvents = 1;
    int16_t BaseMaxHp = 70;
    int16_t BaseMaxWp = 20;
    int16_t BasePower = 5;
    int16_t BaseDefense = 5;
    int16_t BaseSpeed = 5;
    int16_t SpeedOutsideBattle = 5;
    int16_t TeimEvents = 1;
    int16_t ArmyTroops = 2000;
    int16_t MissionStage = 1;
    int16_t SheekEvents = 1;
    int16_t TedJoined = 0;
    int16_t ParisCheckpointEvents = 1;
    int16_t GaliaEvents = 1;
    int16_t GlensealJoined = 0;
    int16_t CompanionCount = 0;
    int16_t CalderonEvents = 1;
    int16_t MarcusJoined = 0;
    int16_t ArlesEvents = 1;
    int16_t AliceJoined = 0;
    int16_t DaosEvents = 1;
    int16_t DaosJoined = 0;
    int16_t DelosEvents = 1;
    int16_t MariaJoined = 0;
    int16_t ZenonJoined = 0;
    int16_t CrowleyJoined = 0;
    int16_t TristanEvents = 1;
    int16_t FoggJoined = 0;
    int16_t RyanJoined = 0;
    int16_t KakuEvents = 1;
    int16_t RockJoined = 0;
    int16_t CliveJoined = 0;
    int16_t HasAngelTear = 1;
    int16_t HasSpiritPot = 0;
    int16_t HasReturnRing = 0;
    int16_t ElioJoined = 0;
    int16_t SpareEvents1 = 1;
    int16_t TerryJoined = 0;
    int16_t AndyJoined = 0;
    int16_t SiriaEvents = 1;
    int16_t NagisaanEvents = 1;
    int16_t KanbeiJoined = 0;
    int16_t SpareEvents2 = 1;
    int16_t MysteriousOre = 0;
    int16_t SesshusaiJoined = 0;
    int16_t MiriaEvents = 1;
    int16_t GodShieldTaken = 0;
    int16_t JudgmentSwordTaken = 0;
    int16_t GameCleared = 0;
    int16_t BlackMonsterDefeated = 0;
    int16_t KimJoined = 0;
    int16_t SonEvents = 1;
    int16_t HolySwordTaken = 0;
    int16_t GeneralKrugerDefeated = 0;
    int16_t FulbrightSpared = 0;
};
constexpr int kGameStateFieldCount = 105;
static_assert(sizeof(GameState) == kGameStateFieldCount * sizeof(int16_t),
              "GameState must be exactly the 105 saved 16-bit fields");

// The 105 fields in save order, as pointers into one state.
std::array<int16_t*, kGameStateFieldCount> SaveFields(GameState& s);
// The field names in the same order ("Lv", ..., "CrystalSlots[0]", ...), for tools and tests.
const std::array<const char*, kGameStateFieldCount>& SaveFieldNames();

// Where the hero is; not saved.
struct Travel {
    int16_t Route = 0;
    int16_t RouteEntrySide = 10;
    int16_t PosX = 0;
    int16_t PosY = 0;
    int16_t Floor = 0;
    int16_t JustMoved = 0;
    int16_t EncounterRoll = 0;
};

// Leave flags of the nested menu loops and the two end flags; not saved.
struct LoopFlags {
    int16_t LeaveScene = 0;      // level 1: place, road, dungeon, scene, questionnaire question
    int16_t LeaveMenu = 0;       // level 2: talk, shop, inn, item menus, technique list, army battle
    int16_t LeaveSubMenu = 0;    // level 3: confirmations, battle command loop, army special menu
    int16_t LeaveInnerMenu = 0;  // level 4: crystal menu, army special confirmation
    int16_t LeavePicker = 0;     // level 5: crystal picker
    int16_t GameOver = 0;
    int16_t QuitRequested = 0;
};

// The last line typed at a menu prompt and its number; not saved.
struct ConsoleInput {
    static constexpr std::size_t kLineCapacity = 256;
    // The bounded copy of the line: its first kLineCapacity bytes.
    struct Line {
        char Bytes[kLineCapacity] = {};
        std::size_t Size = 0;
        std::string_view View() const { return {Bytes, Size}; }
    };
    Line InputLine;
    int16_t MenuChoice = 0;
};

// Event words: a product of distinct primes 2, 3, 5, 7, 11, one per event of a place.
constexpr bool IsEventDone(int16_t word, int prime) { return prime != 0 && word % prime == 0; }
inline void MarkEventDone(int16_t& word, int prime) {
    if (prime != 0 && word % prime != 0) word = Wrap16(static_cast<int>(word) * prime);
}

}  // namespace lambert
