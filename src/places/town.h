#pragma once
// The town routine: one hub loop run on a town's constant record.
//
// A town's file holds its TownDef and the few steps that are its own (its residents' talks,
// its events); everything else is here. The record's parts:
// - HubLines: the town's lines after the services (roads, story places, its own steps), each
//   with a number, a condition and an action. The list is searched by number: two lines may
//   share a number when their conditions exclude each other, and a hidden line keeps its number
//   and is refused when typed.
// - Residents: the talk menu, numbered 1, 2, 3 in list order, each hidden while a joined flag
//   is not 0.
// - the five shops, an optional override of the inn, and the few variants of the hub that the
//   small places and the capital of the prologue need (ServiceLines, SaveLine, ClampsGold,
//   QuietOnInvalid).
#include <cstdint>
#include <span>

#include "core/console_io.h"
#include "core/game.h"
#include "places/shops.h"

namespace lambert {

// A step of a place: a story scene, a resident's talk, a town event.
using TownStep = void (*)(Game&);

// One test of a saved field, by member pointer (the record never copies a value).
struct StateTest {
    enum class Kind : uint8_t { Always, EventDone, AtLeast, AtMost, Equal };
    Kind Test = Kind::Always;
    int16_t GameState::*Field = nullptr;
    int16_t Value = 0;  // the prime of an event, or the bound

    bool Holds(const GameState& s) const;
};

constexpr StateTest EventDone(int16_t GameState::*word, int16_t prime) {
    return {StateTest::Kind::EventDone, word, prime};
}
constexpr StateTest FieldAtLeast(int16_t GameState::*field, int16_t v) { return {StateTest::Kind::AtLeast, field, v}; }
constexpr StateTest FieldAtMost(int16_t GameState::*field, int16_t v) { return {StateTest::Kind::AtMost, field, v}; }
constexpr StateTest FieldIs(int16_t GameState::*field, int16_t v) { return {StateTest::Kind::Equal, field, v}; }
constexpr StateTest ProgressAtLeast(int16_t v) { return FieldAtLeast(&GameState::StoryProgress, v); }
constexpr StateTest ProgressAtMost(int16_t v) { return FieldAtMost(&GameState::StoryProgress, v); }
constexpr StateTest ProgressIs(int16_t v) { return FieldIs(&GameState::StoryProgress, v); }

// When a line is shown and accepted: every test given holds (none given: always).
struct TownCondition {
    StateTest First{};
    StateTest Second{};
    bool (*Custom)(const Game&) = nullptr;  // for a test the two cannot express

    constexpr TownCondition() = default;
    constexpr TownCondition(StateTest first) : First(first) {}
    constexpr TownCondition(StateTest first, StateTest second) : First(first), Second(second) {}
    constexpr TownCondition(bool (*custom)(const Game&)) : Custom(custom) {}

    bool Holds(const Game& g) const;
};
constexpr TownCondition kAlways{};

// The services every town offers on its fixed lines.
enum class HubService : uint8_t { Status, Talk, WeaponShop, ArmorShop, ItemShop, CrystalShop, Inn };

// What a hub line does.
struct TownAction {
    enum class Kind : uint8_t { None, Route, Step, Service };
    Kind What = Kind::None;
    RouteId Route = RouteId::None;
    RouteEnd Side = RouteEnd::A;
    TownStep Step = nullptr;
    HubService Service = HubService::Status;
};

// Onto a road from this end of it (side A when the town is the road's first-named end).
constexpr TownAction GoByRoad(RouteId route, RouteEnd side) {
    return {TownAction::Kind::Route, route, side, nullptr, HubService::Status};
}
// A story scene or a step of the town's own; the hub starts a new pass when it returns.
constexpr TownAction RunStep(TownStep step) {
    return {TownAction::Kind::Step, RouteId::None, RouteEnd::A, step, HubService::Status};
}
constexpr TownAction OpenService(HubService service) {
    return {TownAction::Kind::Service, RouteId::None, RouteEnd::A, nullptr, service};
}

struct TownHubLine {
    int16_t Number;
    const char* Text;  // as printed, number and "\n" included
    TownCondition ShowWhen;
    TownAction Action;
};

struct TownResident {
    const char* MenuLine;
    int16_t GameState::*HiddenWhen;  // a joined flag: hidden while it is not 0; nullptr: never
    TownStep Talk;
};

// Replaces the inn while its condition holds.
struct TownInnOverride {
    TownCondition When{};
    TownStep Step = nullptr;  // nullptr: no override
};

// The seven service lines of every town.
inline constexpr TownHubLine kTownServiceLines[] = {
    {1, " 1] ステータスを見る\n", kAlways, OpenService(HubService::Status)},
    {2, " 2] 町の人の話を聞く\n", kAlways, OpenService(HubService::Talk)},
    {3, " 3] 武器屋に行く\n", kAlways, OpenService(HubService::WeaponShop)},
    {4, " 4] 防具屋に行く\n", kAlways, OpenService(HubService::ArmorShop)},
    {5, " 5] 道具屋に行く\n", kAlways, OpenService(HubService::ItemShop)},
    {6, " 6] クリスタル屋に行く\n", kAlways, OpenService(HubService::CrystalShop)},
    {7, " 7] 宿屋に行く\n", kAlways, OpenService(HubService::Inn)},
};

constexpr const char* kHubFooter33 = "---------------------------------\n";
constexpr const char* kHubFooter31 = "-------------------------------\n";
// The talk menu's answers to an invalid number: Mints, Teim, Sheek and Galia use the first.
constexpr const char* kTalkInvalidTextA = kInvalidNumberTalkText;
constexpr const char* kTalkInvalidTextB = kInvalidNumberText;

struct TownDef {
    SceneId Scene = SceneId::None;
    const char* Banner = "";
    std::span<const TownHubLine> HubLines{};  // the town's own lines, in number order
    int16_t QuitNumber = 0;
    const char* QuitLine = "";
    const char* HubFooter = kHubFooter33;
    std::span<const TownResident> Residents{};
    const char* TalkInvalidText = kTalkInvalidTextB;
    ShopDef WeaponShop{};
    ShopDef ArmorShop{};
    ShopDef ItemShop{};
    ShopDef CrystalShop{};
    ShopDef Inn{};
    int16_t GameState::*EventWord = nullptr;  // the town's own word; the routine does not read it
    TownInnOverride InnOverride{};
    // The hub's fixed part. A town keeps these; a small place with its own numbering (no shops,
    // the inn on 3, no leading blank) or the capital of the prologue gives its own.
    std::span<const TownHubLine> ServiceLines = kTownServiceLines;
    const char* SaveLine = " 0] ゲームをセーブする\n";
    bool ClampsGold = true;       // ClampGold at the top of every pass
    bool QuietOnInvalid = false;  // an invalid number shows the hub again without a message
};

// The hub loop on LoopFlags.LeaveScene: returns once a road, a step, the quit line or a lost
// fight has set it.
void RunTown(Game& g, const TownDef& town);
// The talk menu on LoopFlags.LeaveMenu; returns to the hub.
void RunTownTalk(Game& g, const TownDef& town);

// The free rest of the places that keep no inn (the rebels' base, the castle town of the
// capital): the hero's word, then HP and WP back.
void RestWithoutInn(Game& g);

// A place's small select menu (a yes/no question, a bet, a guess), shown until one of its
// numbers is typed.
enum class InvalidChoice : uint8_t {
    Common,  // ShowInvalidNumber
    Talk,    // the talk menus' own text (text A)
    Quiet,   // the menu again without a word
};

struct SelectMenu {
    const char* Lines = "";  // header, choices and closing line, as printed
    std::span<const int16_t> Choices{};
    bool BlankLine = false;  // one more newline between the closing line and the prompt
    InvalidChoice Invalid = InvalidChoice::Common;
};

inline constexpr const char* kYesNoLines =
    "---【セレクトメニュー】---\n1] はい\n0] いいえ\n--------------------------\n";
inline constexpr int16_t kYesNoChoices[] = {1, 0};

// Returns the number typed, one of menu.Choices.
int16_t AskSelectMenu(Game& g, const SelectMenu& menu);

}  // namespace lambert
