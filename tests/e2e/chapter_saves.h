#pragma once
// The crafted saves at the start of each chapter, as named field values, and the helpers that
// write one with make_save and read a save file back.
//
// Each row builds on the row before it: the save of a chapter is the new-game state, then every
// earlier row's fields, then its own. A row holds what the story has set by then (progress,
// mission stage, scene, the companions of the story scenes, the event words that opened the way)
// and what a player gathers on the way: levels, gear, gold, and the side companions that the
// army battles need (the Gaia war wants about 14000 troops with the laser and revive specials,
// the palace war about 20000 with every special). The hero is strong for the chapter, so that the
// scripted fights end in a few blows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/state.h"

namespace lambert::testing {

struct SaveField {
    const char* Name;
    int16_t Value;
};

enum class Chapter : int {
    Mints4,          // progress 4: Mints, after the prologue
    Base5,           // progress 5: the rebels' base after the leader vote
    Base8,           // progress 8: the base after Calderon
    Base11,          // progress 11: the base after Tristan
    Base12,          // progress 12: the base after the Gaia knight city
    Tenroukaku13,    // progress 13: Tenroukaku, the mayor kidnapped
    Base15,          // progress 15: the base after Tenroukaku
    CastleTown16,    // progress 16: the castle town, the pact with Son made
    ClearedGame,     // a cleared game, saved in the castle town
};

struct ChapterRow {
    Chapter Id;
    const char* Title;
    std::span<const SaveField> Fields;  // over the row before
};

// Progress 4: the prologue leaves the hero in Mints with the capital's gear.
inline constexpr SaveField kMints4[] = {
    {"StoryProgress", 4}, {"Scene", 1}, {"PrologueReportDone", 1},
    {"Lv", 10}, {"ExpToNext", 410},
    {"Hp", 260}, {"MaxHp", 260}, {"BaseMaxHp", 260}, {"Wp", 60}, {"MaxWp", 60}, {"BaseMaxWp", 60},
    {"Power", 110}, {"BasePower", 110}, {"Defense", 80}, {"BaseDefense", 80},
    {"Speed", 50}, {"BaseSpeed", 50}, {"SpeedOutsideBattle", 50},
    {"Gold", 1500},
    {"Weapon", 1}, {"WeaponAttack", 12}, {"WeaponSlotCount", 1}, {"WeaponTradeIn", 50},  // ロングソード
    {"Armor", 1}, {"ArmorDefense", 8}, {"ArmorTradeIn", 75},                              // スチールアーマー
    {"Shield", 1}, {"ShieldDefense", 4}, {"ShieldTradeIn", 40},                           // スチールシールド
};

// Progress 5: the castle taken (アレン's bet won, Teim 2·3·5), the leader vote's 500 soldiers.
inline constexpr SaveField kBase5[] = {
    {"StoryProgress", 5}, {"Scene", 5}, {"MissionStage", 1}, {"TeimEvents", 30}, {"ArmyTroops", 2500},
    {"Lv", 15}, {"ExpToNext", 910},
    {"Hp", 420}, {"MaxHp", 420}, {"BaseMaxHp", 420}, {"Wp", 90}, {"MaxWp", 90}, {"BaseMaxWp", 90},
    {"Power", 170}, {"BasePower", 170}, {"Defense", 120}, {"BaseDefense", 120},
    {"Speed", 75}, {"BaseSpeed", 75}, {"SpeedOutsideBattle", 75},
    {"Gold", 3000},
    {"Weapon", 3}, {"WeaponAttack", 25}, {"WeaponSlotCount", 1}, {"WeaponTradeIn", 150},  // 蒼竜刀
    {"Armor", 3}, {"ArmorDefense", 15}, {"ArmorTradeIn", 175},                             // 大地の鎧
    {"Shield", 3}, {"ShieldDefense", 9}, {"ShieldTradeIn", 100},                           // ファイアウォール
    {"HasReturnRing", 1},
};

// Progress 8: Paris taken. On the way テッド (Mount Marc's orb, Sheek 2·3·5) and マルクス joined;
// サン pointed to Sheek (Teim ·7); the return ring was spent on the mountain.
inline constexpr SaveField kBase8[] = {
    {"StoryProgress", 8}, {"Scene", 5}, {"MissionStage", 2},
    {"TeimEvents", 210}, {"SheekEvents", 30},
    {"TedJoined", 1}, {"MarcusJoined", 1}, {"CompanionCount", 2}, {"ArmyTroops", 4500},
    {"Lv", 18}, {"ExpToNext", 1306},
    {"Hp", 640}, {"MaxHp", 640}, {"BaseMaxHp", 640}, {"Wp", 110}, {"MaxWp", 110}, {"BaseMaxWp", 110},
    {"Power", 260}, {"BasePower", 260}, {"Defense", 170}, {"BaseDefense", 170},
    {"Speed", 120}, {"BaseSpeed", 120}, {"SpeedOutsideBattle", 120},
    {"Gold", 5000},
    {"Weapon", 5}, {"WeaponAttack", 32}, {"WeaponSlotCount", 3}, {"WeaponTradeIn", 400},  // 菊一文字
    {"Armor", 5}, {"ArmorDefense", 20}, {"ArmorTradeIn", 325},                             // メタルコート
    {"Shield", 5}, {"ShieldDefense", 12}, {"ShieldTradeIn", 250},                          // カイトシールド
    {"HasReturnRing", 0},
    // The heal crystal, fitted.
    {"CrystalStates[5]", 0}, {"CrystalSlots[0]", 6}, {"HealEnabled", 1},
};

// Progress 11: Tristan allied (フォッグ, ライアン; the slum through ビックス, Tristan ·5), the way
// there through Calderon's タニア (·2), Arles' テルス (·3, アリス joined) and Delos' バロン (·2).
// Besides: グレンシール (Galia), ダオス (Jean Cave's fluorite), クロウリー (Mount Giza), ゼノン (the
// duel in Delos), ロック (Kaku's stone game), クライブ (the nameless village's inn) and マリア.
inline constexpr SaveField kBase11[] = {
    {"StoryProgress", 11}, {"Scene", 5}, {"MissionStage", 3},
    {"FoggJoined", 1}, {"RyanJoined", 1}, {"AliceJoined", 1},
    {"GlensealJoined", 1}, {"DaosJoined", 1}, {"CrowleyJoined", 1}, {"ZenonJoined", 1},
    {"RockJoined", 1}, {"CliveJoined", 1}, {"MariaJoined", 1},
    {"CompanionCount", 12}, {"ArmyTroops", 16100},
    {"MintsEvents", 2}, {"GaliaEvents", 2}, {"CalderonEvents", 6}, {"ArlesEvents", 6}, {"DaosEvents", 210},
    {"DelosEvents", 2}, {"TristanEvents", 10}, {"KakuEvents", 3},
    {"Lv", 22}, {"ExpToNext", 1946},
    {"Hp", 860}, {"MaxHp", 860}, {"BaseMaxHp", 860}, {"Wp", 140}, {"MaxWp", 140}, {"BaseMaxWp", 140},
    {"Power", 340}, {"BasePower", 340}, {"Defense", 220}, {"BaseDefense", 220},
    {"Speed", 150}, {"BaseSpeed", 150}, {"SpeedOutsideBattle", 150},
    {"Gold", 8000},
    {"Weapon", 8}, {"WeaponAttack", 48}, {"WeaponSlotCount", 2}, {"WeaponTradeIn", 750},  // カヤックソード
    {"Armor", 8}, {"ArmorDefense", 29}, {"ArmorTradeIn", 675},                             // レ・ギオン
    {"Shield", 8}, {"ShieldDefense", 20}, {"ShieldTradeIn", 650},                          // ジルコンシールド
    {"HasSpiritPot", 1},
};

// Progress 12: the Gaia knights allied after the lake war and the duel with レガード (テリー,
// アンディ); the way there through Daos' テリ― (·11) and Siria's ハッサン (·3); エリオ of the elves'
// forest (Siria ·2).
inline constexpr SaveField kBase12[] = {
    {"StoryProgress", 12}, {"Scene", 5}, {"MissionStage", 4},
    {"TerryJoined", 1}, {"AndyJoined", 1}, {"ElioJoined", 1},
    {"CompanionCount", 15}, {"ArmyTroops", 21100},
    {"DaosEvents", 2310}, {"SiriaEvents", 6},
    {"Lv", 27}, {"ExpToNext", 2926},
    {"Hp", 1200}, {"MaxHp", 1200}, {"BaseMaxHp", 1200}, {"Wp", 180}, {"MaxWp", 180}, {"BaseMaxWp", 180},
    {"Power", 480}, {"BasePower", 480}, {"Defense", 300}, {"BaseDefense", 300},
    {"Speed", 190}, {"BaseSpeed", 190}, {"SpeedOutsideBattle", 190},
    {"Gold", 12000},
    {"Weapon", 10}, {"WeaponAttack", 63}, {"WeaponSlotCount", 2}, {"WeaponTradeIn", 1600},  // ファイアファング
    {"Armor", 10}, {"ArmorDefense", 42}, {"ArmorTradeIn", 1350},                            // リ・デルト
    {"Shield", 11}, {"ShieldDefense", 29}, {"ShieldTradeIn", 1150},                         // スターシールド
};

// Progress 13: in Tenroukaku, its mayor kidnapped; the way there through Kaku's トニー (·2) and
// Nagisaan's 半兵衛 (·2), 官兵衛 joined; the mysterious ore of the Tower of Revenge (サニー, ·3).
inline constexpr SaveField kTenroukaku13[] = {
    {"StoryProgress", 13}, {"Scene", 28},
    {"KanbeiJoined", 1}, {"CompanionCount", 16}, {"ArmyTroops", 21600},
    {"KakuEvents", 6}, {"NagisaanEvents", 2}, {"TristanEvents", 30}, {"MysteriousOre", 1},
    {"Lv", 29}, {"ExpToNext", 3374},
    {"Hp", 1350}, {"MaxHp", 1350}, {"BaseMaxHp", 1350}, {"Wp", 200}, {"MaxWp", 200}, {"BaseMaxWp", 200},
    {"Power", 540}, {"BasePower", 540}, {"Defense", 330}, {"BaseDefense", 330},
    {"Speed", 210}, {"BaseSpeed", 210}, {"SpeedOutsideBattle", 210},
    {"Gold", 15000},
};

// Progress 15: the mayor rescued from the Dwarf Cave, Tenroukaku allied, 雪舟斎 joined.
inline constexpr SaveField kBase15[] = {
    {"StoryProgress", 15}, {"Scene", 5}, {"MissionStage", 5},
    {"SesshusaiJoined", 1}, {"CompanionCount", 17}, {"ArmyTroops", 23600},
    {"Lv", 33}, {"ExpToNext", 4366},
    {"Hp", 1700}, {"MaxHp", 1700}, {"BaseMaxHp", 1700}, {"Wp", 240}, {"MaxWp", 240}, {"BaseMaxWp", 240},
    {"Power", 640}, {"BasePower", 640}, {"Defense", 380}, {"BaseDefense", 380},
    {"Speed", 240}, {"BaseSpeed", 240}, {"SpeedOutsideBattle", 240},
    {"Gold", 20000},
    {"Weapon", 15}, {"WeaponAttack", 92}, {"WeaponSlotCount", 4}, {"WeaponTradeIn", 3000},  // 天の村雲
    {"Armor", 15}, {"ArmorDefense", 71}, {"ArmorTradeIn", 3250},                            // 如月の具足
    {"Shield", 14}, {"ShieldDefense", 41}, {"ShieldTradeIn", 1900},                         // 源氏の篭手
};

// Progress 16: the pact with Son and the palace war won, saved in the castle town before the
// palace. The way through Mints, Galia and Miria (ナタリー ·5, ニケ ·2, ロッシュ ·3) and Son (リー
// ·2); キム solved his puzzle; フェイ forged the ore; the two shrines' treasures taken.
inline constexpr SaveField kCastleTown16[] = {
    {"StoryProgress", 16}, {"Scene", 36}, {"MissionStage", 6},
    {"KimJoined", 1}, {"CompanionCount", 18}, {"ArmyTroops", 24600},
    {"MiriaEvents", 30}, {"SonEvents", 2}, {"MysteriousOre", 2},
    {"GodShieldTaken", 1}, {"JudgmentSwordTaken", 1}, {"CrystalStates[12]", 1},
    {"Lv", 38}, {"ExpToNext", 5786},
    {"Hp", 2400}, {"MaxHp", 2400}, {"BaseMaxHp", 2400}, {"Wp", 300}, {"MaxWp", 300}, {"BaseMaxWp", 300},
    {"Power", 800}, {"BasePower", 800}, {"Defense", 460}, {"BaseDefense", 460},
    {"Speed", 280}, {"BaseSpeed", 280}, {"SpeedOutsideBattle", 280},
    {"Gold", 30000},
    {"Weapon", 18}, {"WeaponAttack", 110}, {"WeaponSlotCount", 5}, {"WeaponTradeIn", 5000},  // 竜王の剣
    {"Armor", 18}, {"ArmorDefense", 95}, {"ArmorTradeIn", 10000},                            // 神の鎧
    {"Shield", 17}, {"ShieldDefense", 60}, {"ShieldTradeIn", 10000},                         // 神の盾
};

// A cleared game: the holy sword of Mount Hakutei (the mysterious man, Siria ·5), the palace
// taken, フルブライト fallen, saved at the ending in the castle town.
inline constexpr SaveField kClearedGame[] = {
    {"GameCleared", 1}, {"Scene", 36}, {"FulbrightSpared", 0}, {"GeneralKrugerDefeated", 1},
    {"SiriaEvents", 30}, {"HolySwordTaken", 1},
    {"Weapon", 19}, {"WeaponAttack", 125}, {"WeaponSlotCount", 6}, {"WeaponTradeIn", 10000},  // viviriz
    {"Lv", 42}, {"ExpToNext", 7066},
    {"Hp", 2700}, {"MaxHp", 2700}, {"BaseMaxHp", 2700}, {"Wp", 330}, {"MaxWp", 330}, {"BaseMaxWp", 330},
    {"Power", 880}, {"BasePower", 880}, {"Defense", 500}, {"BaseDefense", 500},
    {"Speed", 300}, {"BaseSpeed", 300}, {"SpeedOutsideBattle", 300},
};

inline constexpr ChapterRow kChapterRows[] = {
    {Chapter::Mints4, "progress 4, Mints", kMints4},
    {Chapter::Base5, "progress 5, the rebels' base", kBase5},
    {Chapter::Base8, "progress 8, the rebels' base", kBase8},
    {Chapter::Base11, "progress 11, the rebels' base", kBase11},
    {Chapter::Base12, "progress 12, the rebels' base", kBase12},
    {Chapter::Tenroukaku13, "progress 13, Tenroukaku", kTenroukaku13},
    {Chapter::Base15, "progress 15, the rebels' base", kBase15},
    {Chapter::CastleTown16, "progress 16, the castle town", kCastleTown16},
    {Chapter::ClearedGame, "a cleared game, the castle town", kClearedGame},
};

// Every field of a chapter's save that differs from a new game, earlier rows first (a later value
// of a field replaces the earlier one when make_save applies them in order).
inline std::vector<SaveField> ChapterFields(Chapter chapter) {
    std::vector<SaveField> fields;
    for (const ChapterRow& row : kChapterRows) {
        fields.insert(fields.end(), row.Fields.begin(), row.Fields.end());
        if (row.Id == chapter) break;
    }
    return fields;
}

// The value a chapter's save gives a field: the last row's that sets it, else the new game's;
// nothing for a name that is no field.
inline std::optional<int16_t> ChapterValue(Chapter chapter, const std::string& name) {
    std::optional<int16_t> value;
    GameState newGame;
    const auto fields = SaveFields(newGame);
    const auto& names = SaveFieldNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) value = *fields[i];
    if (!value) return value;
    for (const SaveField& f : ChapterFields(chapter))
        if (name == f.Name) value = f.Value;
    return value;
}

// Writes the chapter's save as the game's save file in the folder; false when make_save fails.
inline bool WriteChapterSave(const std::filesystem::path& folder, Chapter chapter) {
    std::string cmd = std::string("'") + LAMBERT_MAKE_SAVE + "' '" + (folder / kSaveFileName).string() + "'";
    for (const SaveField& f : ChapterFields(chapter))
        cmd += std::string(" '") + f.Name + "=" + std::to_string(f.Value) + "'";
    return std::system(cmd.c_str()) == 0;
}

// A save file read back, field by field.
class SaveRecord {
public:
    explicit SaveRecord(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
    }
    bool IsWhole() const { return bytes_.size() == 2u * kGameStateFieldCount; }
    // The field's value; fails the test for a name that is no field or a short file.
    int16_t operator[](const std::string& name) const {
        const auto& names = SaveFieldNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (name != names[i]) continue;
            if (!IsWhole()) break;
            auto lo = static_cast<uint8_t>(bytes_[2 * i]);
            auto hi = static_cast<uint8_t>(bytes_[2 * i + 1]);
            return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
        }
        ADD_FAILURE() << "no field " << name << " in a whole save";
        return 0;
    }

private:
    std::string bytes_;
};

}  // namespace lambert::testing
