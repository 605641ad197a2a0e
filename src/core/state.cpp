/*
 * Maps the saved record onto GameState. SaveFields returns pointers to all 105 fields in save
 * order, and SaveFieldNames gives a name for each field in the same order. The save code writes
 * field i as two little-endian bytes at offset 2*i, so a field's position in SaveFields is its
 * place in the file.
 */
#include "core/state.h"

namespace lambert {

// The order of these calls is the file format: moving, adding or removing one shifts every later
// field in the record, and the names in SaveFieldNames must change to match.
std::array<int16_t*, kGameStateFieldCount> SaveFields(GameState& s) {
    // f{} starts every entry as nullptr; the add calls below fill all 105 of them.
    std::array<int16_t*, kGameStateFieldCount> f{};
    int i = 0;
    // i counts the calls, so each field takes the next index; after the last add, i is 105.
    auto add = [&](int16_t& v) { f[static_cast<std::size_t>(i++)] = &v; };
    // Lv takes index 0 (bytes 0 and 1), and Gold takes index 5 (bytes 10 and 11).
    add(s.Lv); add(s.Hp); add(s.Wp); add(s.MaxHp); add(s.MaxWp); add(s.Gold);
    add(s.Power); add(s.Defense); add(s.Speed);
    add(s.WeaponAttack); add(s.ArmorDefense); add(s.ShieldDefense);
    add(s.Weapon); add(s.Armor); add(s.Shield);
    add(s.StoryProgress); add(s.ExpToNext);
    add(s.WeaponTradeIn); add(s.ArmorTradeIn); add(s.ShieldTradeIn);
    // The six slots take indexes 20 to 25, which puts them at bytes 40 to 51 of the record.
    for (int16_t& slot : s.CrystalSlots) add(slot);
    add(s.WeaponSlotCount);
    // Crystal c lands at index 26 + c: crystal 1 at 27 and crystal 13 at 39.
    for (int16_t& st : s.CrystalStates) add(st);
    add(s.HealEnabled); add(s.ChargeEnabled); add(s.ElementalChangeEnabled); add(s.ScopeEnabled);
    add(s.LightningSpeedEnabled); add(s.DreamIceSwordEnabled); add(s.HeavenFlashSwordEnabled);
    add(s.JudgmentSwordEnabled);
    // Scene takes index 49 (bytes 98 and 99); because the place selector is saved, a loaded game
    // resumes in that place.
    add(s.PrologueReportDone); add(s.Scene);
    add(s.MintsEvents);
    add(s.BaseMaxHp); add(s.BaseMaxWp); add(s.BasePower); add(s.BaseDefense); add(s.BaseSpeed);
    // The Game constructor copies Speed into this field, but a successful load then overwrites it
    // with the saved value.
    add(s.SpeedOutsideBattle);
    add(s.TeimEvents); add(s.ArmyTroops); add(s.MissionStage);
    add(s.SheekEvents); add(s.TedJoined); add(s.ParisCheckpointEvents);
    add(s.GaliaEvents); add(s.GlensealJoined); add(s.CompanionCount);
    add(s.CalderonEvents); add(s.MarcusJoined); add(s.ArlesEvents); add(s.AliceJoined);
    add(s.DaosEvents); add(s.DaosJoined); add(s.DelosEvents); add(s.MariaJoined); add(s.ZenonJoined);
    add(s.CrowleyJoined); add(s.TristanEvents); add(s.FoggJoined); add(s.RyanJoined);
    add(s.KakuEvents); add(s.RockJoined); add(s.CliveJoined);
    add(s.HasAngelTear); add(s.HasSpiritPot); add(s.HasReturnRing);
    add(s.ElioJoined); add(s.SpareEvents1); add(s.TerryJoined); add(s.AndyJoined);
    add(s.SiriaEvents); add(s.NagisaanEvents); add(s.KanbeiJoined); add(s.SpareEvents2);
    add(s.MysteriousOre); add(s.SesshusaiJoined); add(s.MiriaEvents);
    add(s.GodShieldTaken); add(s.JudgmentSwordTaken); add(s.GameCleared); add(s.BlackMonsterDefeated);
    add(s.KimJoined); add(s.SonEvents); add(s.HolySwordTaken); add(s.GeneralKrugerDefeated);
    // FulbrightSpared, index 104, fills bytes 208 and 209, the last two of the 210-byte record.
    add(s.FulbrightSpared);
    return f;
}

// A function-local static built on the first call and shared by all callers; the returned
// reference stays valid for the rest of the program.
const std::array<const char*, kGameStateFieldCount>& SaveFieldNames() {
    // Entry i names the field at SaveFields index i; array members are written with their element
    // index, as in CrystalSlots[0], matching the order of the range loops above.
    static const std::array<const char*, kGameStateFieldCount> names = {
        "Lv",
        "Hp",
        "Wp",
        "MaxHp",
        "MaxWp",
        "Gold",
        "Power",
        "Defense",
        "Speed",
        "WeaponAttack",
        "ArmorDefense",
        "ShieldDefense",
        "Weapon",
        "Armor",
        "Shield",
        "StoryProgress",
        "ExpToNext",
        "WeaponTradeIn",
        "ArmorTradeIn",
        "ShieldTradeIn",
        "CrystalSlots[0]",
        "CrystalSlots[1]",
        "CrystalSlots[2]",
        "CrystalSlots[3]",
        "CrystalSlots[4]",
        "CrystalSlots[5]",
        "WeaponSlotCount",
        "CrystalStates[0]",
        "CrystalStates[1]",
        "CrystalStates[2]",
        "CrystalStates[3]",
        "CrystalStates[4]",
        "CrystalStates[5]",
        "CrystalStates[6]",
        "CrystalStates[7]",
        "CrystalStates[8]",
        "CrystalStates[9]",
        "CrystalStates[10]",
        "CrystalStates[11]",
        "CrystalStates[12]",
        "HealEnabled",
        "ChargeEnabled",
        "ElementalChangeEnabled",
        "ScopeEnabled",
        "LightningSpeedEnabled",
        "DreamIceSwordEnabled",
        "HeavenFlashSwordEnabled",
        "JudgmentSwordEnabled",
        "PrologueReportDone",
        "Scene",
        "MintsEvents",
        "BaseMaxHp",
        "BaseMaxWp",
        "BasePower",
        "BaseDefense",
        "BaseSpeed",
        "SpeedOutsideBattle",
        "TeimEvents",
        "ArmyTroops",
        "MissionStage",
        "SheekEvents",
        "TedJoined",
        "ParisCheckpointEvents",
        "GaliaEvents",
        "GlensealJoined",
        "CompanionCount",
        "CalderonEvents",
        "MarcusJoined",
        "ArlesEvents",
        "AliceJoined",
        "DaosEvents",
        "DaosJoined",
        "DelosEvents",
        "MariaJoined",
        "ZenonJoined",
        "CrowleyJoined",
        "TristanEvents",
        "FoggJoined",
        "RyanJoined",
        "KakuEvents",
        "RockJoined",
        "CliveJoined",
        "HasAngelTear",
        "HasSpiritPot",
        "HasReturnRing",
        "ElioJoined",
        "SpareEvents1",
        "TerryJoined",
        "AndyJoined",
        "SiriaEvents",
        "NagisaanEvents",
        "KanbeiJoined",
        "SpareEvents2",
        "MysteriousOre",
        "SesshusaiJoined",
        "MiriaEvents",
        "GodShieldTaken",
        "JudgmentSwordTaken",
        "GameCleared",
        "BlackMonsterDefeated",
        "KimJoined",
        "SonEvents",
        "HolySwordTaken",
        "GeneralKrugerDefeated",
        "FulbrightSpared",
    };
    // The same array is returned on every call, so callers can keep the reference.
    return names;
}

}  // namespace lambert
