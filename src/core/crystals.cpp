/*
 * Fits crystals into the weapon's slots and recomputes what they do. RunCrystalMenu loops, and
 * each pass first lets StorePending write the crystal chosen in the previous pass into the pending
 * slot. Fitting sets PendingSlot and lets PickCrystal set PendingCrystal and mark the crystal
 * Attached. Removing sets the pending crystal to 0 and returns the old one to the bag. Statistics
 * and technique flags change only when the menu is left with 0, through ApplyRows;
 * UnequipAllCrystals undoes every effect directly.
 */
#include "core/crystals.h"

#include "core/catalogue.h"
#include "core/console_io.h"

namespace lambert {

namespace {

// The picker's entry of each crystal: its name while in the bag, otherwise 持っていません. Odd
// crystals are padded to the second column, even ones end the line.
struct PickerEntry {
    const char* InBag;
    const char* Otherwise;
};

// Indexed by crystal number minus 1, in the order of the catalogue's crystal ids.
constexpr PickerEntry kPickerEntries[kCrystalCount] = {
    {" 1] HPアップ　　　 　", " 1] 持っていません 　"},
    {" 2] WPアップ\n", " 2] 持っていません\n"},
    {" 3] パワーアップ　 　", " 3] 持っていません 　"},
    {" 4] ディフェンスアップ\n", " 4] 持っていません\n"},
    {" 5] スピードアップ 　", " 5] 持っていません 　"},
    {" 6] ヒール\n", " 6] 持っていません\n"},
    {" 7] 突撃           　", " 7] 持っていません 　"},
    {" 8] エレメンタルチェンジ\n", " 8] 持っていません\n"},
    {" 9] スコープ      　 ", " 9] 持っていません 　"},
    {"10] 電光石火\n", "10] 持っていません\n"},
    {"11] 夢氷絶命剣     　", "11] 持っていません 　"},
    {"12] 天魔閃光剣\n", "12] 持っていません\n"},
    {"13] 裁魔神天冥剣   　", "13] 持っていません 　"},
};

// Slot numbers cover every slot, not only the ones the current weapon has; callers compare against
// WeaponSlotCount separately.
bool IsSlotNumber(int k) { return k >= 1 && k <= kCrystalSlotCount; }
bool IsCrystalNumber(int c) { return c >= 1 && c <= kCrystalCount; }

// Turns 1-based numbers into array indices; callers check the range first.
int16_t& SlotOf(Game& g, int k) { return g.state.CrystalSlots[static_cast<std::size_t>(k - 1)]; }
int16_t& StateOf(Game& g, int c) { return g.state.CrystalStates[static_cast<std::size_t>(c - 1)]; }

// A crystal counts as fitted while any slot holds its number. Empty slots hold 0, which matches no
// crystal.
bool IsFitted(const Game& g, int c) {
    for (int16_t slot : g.state.CrystalSlots)
        if (slot == c) return true;
    return false;
}

// One statistic crystal's row: the raised value from its base, and with `capCurrent` the current
// HP or WP lowered to a maximum that the crystal no longer raises.
void ApplyStatRow(Game& g, int c, const CrystalDef& crystal, bool fitted, bool capCurrent) {
    GameState& s = g.state;
    int base = s.*(crystal.Base);
    // Integer arithmetic: a base of 50 gives 60 and a base of 47 gives 56 (282 / 5).
    s.*(crystal.Raised) = Wrap16(fitted ? base * 6 / 5 : base);
    // The cap applies only when the crystal is off and capCurrent is set. For example, a maximum
    // HP falling from 120 to 100 lowers a current HP of 115 to 100.
    if (!fitted && capCurrent && crystal.Capped != nullptr && s.*(crystal.Capped) > s.*(crystal.Raised))
        s.*(crystal.Capped) = s.*(crystal.Raised);
    // Speed is copied on every recomputation of the speed row, fitted or not.
    if (c == static_cast<int>(CrystalId::SpeedUp)) s.Speed = s.SpeedOutsideBattle;
}

void ApplyRows(Game& g, bool capCurrent, bool techniques) {
    for (int c = 1; c <= kCrystalCount; ++c) {
        // Never nullptr here, since 1..kCrystalCount are exactly the table's ids.
        const CrystalDef* crystal = FindCrystal(c);
        bool fitted = IsFitted(g, c);
        if (crystal->Raised != nullptr) ApplyStatRow(g, c, *crystal, fitted, capCurrent);
        // With techniques set, each technique's flag mirrors whether its crystal sits in some
        // slot.
        if (techniques && crystal->TechniqueFlag != nullptr) g.state.*(crystal->TechniqueFlag) = fitted ? 1 : 0;
    }
}

// Step one of every pass: the slot chosen last takes what was picked for it (or 0).
void StorePending(Game& g) {
    // The initial PendingSlot of 0 writes nothing.
    if (IsSlotNumber(g.crystalMenu.PendingSlot)) SlotOf(g, g.crystalMenu.PendingSlot) = g.crystalMenu.PendingCrystal;
}

void PrintSlots(Game& g) {
    Print(g, "----------【クリスタル】----------\n");
    for (int k = 1; k <= kCrystalSlotCount; ++k) {
        int16_t slot = SlotOf(g, k);
        // Checked in order: a slot within the weapon's count that is empty; then a slot beyond the
        // count, which shows as unusable even if it still holds a crystal; then the fitted
        // crystal's name.
        if (g.state.WeaponSlotCount >= k && slot == 0) {
            Printf(g, "%d] なし\n", k);
        } else if (g.state.WeaponSlotCount < k) {
            Printf(g, "%d] 装備できません\n", k);
        } else if (const CrystalDef* crystal = FindCrystal(slot)) {
            Printf(g, "%d] %s\n", k, crystal->Name);
        }
    }
    Print(g, "----------------------------------");
    Print(g, "\n\n");
    Print(g, "---------<<選択メーニュー>>---------\n");
    Print(g, "1] クリスタルを付ける\n");
    Print(g, "2] クリスタルをはずす\n");
    Print(g, "0] 戻る\n");
    Print(g, "------------------------------------\n");
}

void FitIntoSlot(Game& g) {
    ReadNumber(g, "番号>>", 1);
    int16_t k = g.input.MenuChoice;
    // An out-of-range slot number returns to the menu without a message.
    if (!IsSlotNumber(k)) return;
    if (k > g.state.WeaponSlotCount) {
        PrintAndWait(g, "そこには装備できません [▼]", 2);
    } else if (SlotOf(g, k) == 0) {
        g.crystalMenu.PendingSlot = k;
        PickCrystal(g);
    }
}

// The slot is emptied by the pending store of the next pass.
void RemoveFromSlot(Game& g) {
    ReadNumber(g, "番号>>", 1);
    int16_t k = g.input.MenuChoice;
    if (!IsSlotNumber(k)) return;
    // Slot k is emptied at the next pass's StorePending. The crystal goes back to the bag at once,
    // so the picker can offer it again in the same visit.
    g.crystalMenu.PendingSlot = k;
    g.crystalMenu.PendingCrystal = 0;
    int16_t c = SlotOf(g, k);
    if (IsCrystalNumber(c)) StateOf(g, c) = static_cast<int16_t>(CrystalState::InBag);
}

}  // namespace

void RunCrystalMenu(Game& g) {
    g.flags.LeaveInnerMenu = 0;
    while (g.flags.LeaveInnerMenu == 0) {
        StorePending(g);
        PrintSlots(g);
        ReadMenuChoice(g);
        // The slot prompt overwrites MenuChoice: branch on the menu's own number only.
        int16_t choice = g.input.MenuChoice;
        if (choice == 1) {
            FitIntoSlot(g);
        } else if (choice == 2) {
            RemoveFromSlot(g);
        } else if (choice == 0) {
            // Effects are applied only here, after the final pass has already stored the last
            // pending pick.
            ApplyCrystalEffects(g);
            g.flags.LeaveInnerMenu = 1;
        } else {
            ShowInvalidNumber(g);
        }
    }
}

void PickCrystal(Game& g) {
    g.flags.LeavePicker = 0;
    while (g.flags.LeavePicker == 0) {
        Print(g, "-------------【所持クリスタル一覧】-------------\n");
        for (int c = 1; c <= kCrystalCount; ++c) {
            const PickerEntry& entry = kPickerEntries[c - 1];
            Print(g, StateOf(g, c) == static_cast<int16_t>(CrystalState::InBag) ? entry.InBag : entry.Otherwise);
        }
        Print(g, " 0] 戻る\n");
        Print(g, "------------------------------------------------\n");
        Print(g, "\nInput Number>>");
        // Stored in PickChoice rather than MenuChoice.
        g.crystalMenu.PickChoice = ReadLineNumber(g);
        Print(g, "\n");

        int16_t c = g.crystalMenu.PickChoice;
        if (c == 0) {
            // Backing out leaves 0 pending, so the chosen slot stays empty.
            g.crystalMenu.PendingCrystal = 0;
            g.flags.LeavePicker = 1;
        } else if (IsCrystalNumber(c)) {
            int16_t& state = StateOf(g, c);
            if (state == static_cast<int16_t>(CrystalState::InBag)) {
                g.crystalMenu.PendingCrystal = c;
                // Marked Attached at once, so the same crystal can't be picked for a second slot.
                state = static_cast<int16_t>(CrystalState::Attached);
                g.flags.LeavePicker = 1;
            } else if (state == static_cast<int16_t>(CrystalState::Attached)) {
                // Any other state, and any number outside 0..13, redraws the list with no message.
                Print(g, "＊：「それは持っていません。」\n\n");
            }
        }
    }
}

// Full recomputation: HP and WP are capped and technique flags are set.
void ApplyCrystalEffects(Game& g) { ApplyRows(g, true, true); }

// Statistics only, with no capping and technique flags left as they are.
void ApplyCrystalStatEffects(Game& g) { ApplyRows(g, false, false); }

void UnequipAllCrystals(Game& g) {
    GameState& s = g.state;
    for (int c = 1; c <= kCrystalCount; ++c) {
        // Only crystals that some slot holds are touched.
        if (!IsFitted(g, c)) continue;
        StateOf(g, c) = static_cast<int16_t>(CrystalState::InBag);
        const CrystalDef* crystal = FindCrystal(c);
        // Passing fitted = false drops the statistic to its base and caps current HP or WP.
        if (crystal->Raised != nullptr) ApplyStatRow(g, c, *crystal, false, true);
        if (crystal->TechniqueFlag != nullptr) s.*(crystal->TechniqueFlag) = 0;
    }
    // Cleared after the loop, because IsFitted reads the slots inside it.
    s.CrystalSlots.fill(0);
    // Clearing the pending pair keeps the next menu's StorePending from refilling a slot.
    g.crystalMenu.PendingSlot = 0;
    g.crystalMenu.PendingCrystal = 0;
}

}  // namespace lambert
