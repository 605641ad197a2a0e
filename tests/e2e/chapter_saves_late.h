#pragma once
// The crafted saves of the late chapters, as named field values written over the new-game state
// by make_save: the hero of the end game, then what the story and the way have set by the
// chapter's start (progress, mission stage, the place, the companions, the event words that
// opened the roads walked). Each row is whole by itself: the hero's fields, then the row's.
//
// The hero is strong enough that every fight of these chapters ends in a few blows and no enemy
// gets past his defense for more than a scratch; the army holds the troops its companions bring.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/game.h"
#include "core/save.h"
#include "core/state.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/rng.h"

namespace lambert::testing::late {

struct SaveField {
    const char* Name;
    int16_t Value;
};

// Level 45, the dragon king's sword, armor and shield, no crystals fitted.
inline constexpr SaveField kHero[] = {
    {"PrologueReportDone", 1},
    {"Lv", 45}, {"ExpToNext", 8110},
    {"Hp", 2800}, {"MaxHp", 2800}, {"BaseMaxHp", 2800}, {"Wp", 350}, {"MaxWp", 350}, {"BaseMaxWp", 350},
    {"Power", 950}, {"BasePower", 950}, {"Defense", 700}, {"BaseDefense", 700},
    {"Speed", 320}, {"BaseSpeed", 320}, {"SpeedOutsideBattle", 320},
    {"Gold", 20000},
    {"Weapon", 18}, {"WeaponAttack", 110}, {"WeaponSlotCount", 5}, {"WeaponTradeIn", 5000},  // 竜王の剣
    {"Armor", 17}, {"ArmorDefense", 84}, {"ArmorTradeIn", 4500},                             // 竜王の鎧
    {"Shield", 16}, {"ShieldDefense", 50}, {"ShieldTradeIn", 2600},                          // 竜王の盾
};

// The twelve companions of the first chapters (Tristan allied): 2000 soldiers, the leader vote's
// 500 and 13600 from them.
inline constexpr SaveField kFirstCompanions[] = {
    {"TedJoined", 1}, {"GlensealJoined", 1}, {"MarcusJoined", 1}, {"AliceJoined", 1},
    {"DaosJoined", 1}, {"MariaJoined", 1}, {"ZenonJoined", 1}, {"CrowleyJoined", 1},
    {"FoggJoined", 1}, {"RyanJoined", 1}, {"RockJoined", 1}, {"CliveJoined", 1},
    {"CompanionCount", 12}, {"ArmyTroops", 16100},
    // The roads out of Mints and Galia were told of long ago.
    {"MintsEvents", 2}, {"GaliaEvents", 2},
};

// Progress 11, in Siria: Tristan allied; ハッサン has told of the knight city (Siria ·3).
inline constexpr SaveField kSiria11[] = {
    {"StoryProgress", 11}, {"MissionStage", 3}, {"Scene", 23}, {"SiriaEvents", 3},
};

// The knight city's two sons and the elf エリオ (Siria ·2): 5000 more soldiers; 官兵衛 of Nagisaan,
// 500 more, on the way to Tenroukaku (半兵衛 told of it, Nagisaan ·2).
inline constexpr SaveField kGaiaCompanions[] = {
    {"TerryJoined", 1}, {"AndyJoined", 1}, {"ElioJoined", 1}, {"KanbeiJoined", 1},
    {"CompanionCount", 16}, {"ArmyTroops", 21600},
    {"SiriaEvents", 6}, {"NagisaanEvents", 2},
};

// Progress 12, in Tenroukaku: the Gaia knights allied; the hall not yet visited.
inline constexpr SaveField kTenroukaku12[] = {
    {"StoryProgress", 12}, {"MissionStage", 4}, {"Scene", 28},
};

// Progress 13, in Tenroukaku: the mayor's aide has asked for his rescue.
inline constexpr SaveField kTenroukaku13[] = {
    {"StoryProgress", 13}, {"MissionStage", 4}, {"Scene", 28},
};

// 雪舟斎 of Tenroukaku: 2000 more soldiers.
inline constexpr SaveField kSesshusai[] = {
    {"SesshusaiJoined", 1}, {"CompanionCount", 17}, {"ArmyTroops", 23600},
};

// Progress 15, at the rebels' base: Tenroukaku allied, the pact with Son the next mission.
inline constexpr SaveField kBase15[] = {
    {"StoryProgress", 15}, {"MissionStage", 5}, {"Scene", 5},
};

// Progress 16: the pact with Son and the palace war won, saved in the castle town before the
// palace; ナタリー of Miria told of the Koryumon checkpoint (Miria ·5).
inline constexpr SaveField kCastleTown16[] = {
    {"StoryProgress", 16}, {"MissionStage", 6}, {"Scene", 36}, {"MiriaEvents", 30},
};

// The same in the palace itself: a save that names the palace resumes at its entrance.
inline constexpr SaveField kPalace16[] = {
    {"StoryProgress", 16}, {"MissionStage", 6}, {"Scene", 37}, {"MiriaEvents", 30},
};

// A cleared game as the endings leave it: the cleared mark, the spared mark cleared, the castle
// town; the general beaten on the way to the throne; Miria's three tales heard (·2·3·5).
inline constexpr SaveField kClearedGame[] = {
    {"StoryProgress", 16}, {"MissionStage", 6}, {"Scene", 36}, {"MiriaEvents", 30},
    {"GameCleared", 1}, {"FulbrightSpared", 0}, {"GeneralKrugerDefeated", 1},
};

enum class LateChapter { Siria11, Tenroukaku12, Tenroukaku13, Base15, CastleTown16, Palace16, ClearedGame };

struct LateSave {
    LateChapter Id;
    const char* Title;
    // Written in order; a later value of a field replaces an earlier one.
    std::span<const SaveField> Parts[4];
};

inline constexpr LateSave kLateSaves[] = {
    {LateChapter::Siria11, "progress 11, Siria", {kHero, kFirstCompanions, kSiria11}},
    {LateChapter::Tenroukaku12, "progress 12, Tenroukaku", {kHero, kFirstCompanions, kGaiaCompanions, kTenroukaku12}},
    {LateChapter::Tenroukaku13, "progress 13, Tenroukaku", {kHero, kFirstCompanions, kGaiaCompanions, kTenroukaku13}},
    {LateChapter::Base15, "progress 15, the rebels' base", {kHero, kFirstCompanions, kGaiaCompanions, kSesshusai}},
    {LateChapter::CastleTown16, "progress 16, the castle town",
     {kHero, kFirstCompanions, kGaiaCompanions, kSesshusai}},
    {LateChapter::Palace16, "progress 16, the palace", {kHero, kFirstCompanions, kGaiaCompanions, kSesshusai}},
    {LateChapter::ClearedGame, "a cleared game, the castle town",
     {kHero, kFirstCompanions, kGaiaCompanions, kSesshusai}},
};

// The story part of a chapter: the fields a run that reaches the chapter must leave in its save.
inline std::span<const SaveField> StoryFields(LateChapter chapter) {
    switch (chapter) {
        case LateChapter::Siria11: return kSiria11;
        case LateChapter::Tenroukaku12: return kTenroukaku12;
        case LateChapter::Tenroukaku13: return kTenroukaku13;
        case LateChapter::Base15: return kBase15;
        case LateChapter::CastleTown16: return kCastleTown16;
        case LateChapter::Palace16: return kPalace16;
        case LateChapter::ClearedGame: return kClearedGame;
    }
    return {};
}

inline const LateSave& FindLateSave(LateChapter chapter) {
    for (const LateSave& s : kLateSaves)
        if (s.Id == chapter) return s;
    return kLateSaves[0];
}

// Writes the chapter's save as the game's save file in the folder; false when make_save fails.
inline bool WriteLateSave(const std::filesystem::path& folder, LateChapter chapter) {
    std::string cmd = std::string("'") + LAMBERT_MAKE_SAVE + "' '" + (folder / kSaveFileName).string() + "'";
    auto add = [&](std::span<const SaveField> fields) {
        for (const SaveField& f : fields) cmd += std::string(" '") + f.Name + "=" + std::to_string(f.Value) + "'";
    };
    for (std::span<const SaveField> part : FindLateSave(chapter).Parts) add(part);
    add(StoryFields(chapter));
    return std::system(cmd.c_str()) == 0;
}

// A save file loaded as the game loads it; Loaded() is false for a missing or short file.
class LoadedSave {
public:
    explicit LoadedSave(const std::filesystem::path& file) : game_(console_, rng_, clock_, file.string()) {
        loaded_ = std::filesystem::exists(file) && std::filesystem::file_size(file) == 2u * kGameStateFieldCount &&
                  LoadGame(game_) == 0;
    }
    bool Loaded() const { return loaded_; }
    const GameState& State() const { return game_.state; }
    // The field of a name as in SaveFieldNames, or nothing for a name that is no field.
    std::optional<int16_t> Field(const std::string& name) {
        auto fields = SaveFields(game_.state);
        const auto& names = SaveFieldNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (name == names[i]) return *fields[i];
        return std::nullopt;
    }

private:
    ScriptedConsole console_;
    LcgRng rng_;
    ManualClock clock_;
    Game game_;
    bool loaded_ = false;
};

// Whether the save holds every story field of the chapter: what a run must leave to have reached
// the chapter's crafted save.
inline ::testing::AssertionResult HoldsChapter(LoadedSave& save, LateChapter chapter) {
    if (!save.Loaded()) return ::testing::AssertionFailure() << "no whole save file";
    for (const SaveField& f : StoryFields(chapter)) {
        std::optional<int16_t> v = save.Field(f.Name);
        if (!v) return ::testing::AssertionFailure() << "no field " << f.Name;
        if (*v != f.Value)
            return ::testing::AssertionFailure() << FindLateSave(chapter).Title << ": " << f.Name << " is " << *v
                                                 << ", the chapter's save has " << f.Value;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace lambert::testing::late
