/*
 * Runs the item menu and the heal technique used outside battle. A fixed table of three entries
 * holds each item's list lines and messages. OwnedFlag reaches each entry's owned flag in the
 * saved state through the catalogue's member pointer, so listing, choosing and using all read and
 * write that same field. RunItemMenu prints the list and reads a choice until the choice is 0 or
 * names a listed item.
 */
#include "core/items.h"

#include "core/catalogue.h"
#include "core/console_io.h"

namespace lambert {

namespace {

// One line of the item list and what choosing it prints.
struct ItemEntry {
    ItemId Id;
    const char* OwnedLine;
    const char* NoneLine;
    const char* Used;
    const char* NotOwned;
    bool OutsideBattleOnly;
};

// ChosenEntry matches a typed number against the numeric ItemId, not against table position, so
// the numbers printed in the lines stay right only while they equal the ItemId values.
constexpr ItemEntry kItemEntries[] = {
    {ItemId::AngelTear, "1] 天使の涙\n", "1] なし\n", "【天使の涙】を使った。HPが完全に回復した。 [▼]",
     "【天使の涙】は持っていません。 [▼]", false},
    {ItemId::SpiritPot, "2] 気力の壷\n", "2] なし\n", "【気力の壷】を使った。WPが完全に回復した。 [▼]",
     "【気力の壷】は持っていません。 [▼]", false},
    {ItemId::ReturnRing, "3] リターンリング\n", "3] なし\n", "【リターンリング】を使った。入り口まで戻ります。 [▼]",
     "【リターンリング】は持っていません。 [▼]", true},
};

int16_t& OwnedFlag(Game& g, const ItemEntry& entry) {
    // Returns a reference into g.state, so a write through it changes the saved flag itself;
    // RunItemMenu relies on this to clear the flag after a use.
    return g.state.*(FindItem(static_cast<int>(entry.Id))->OwnedFlag);
}

// ChosenEntry applies the same test, so an entry hidden here cannot be picked by typing its number
// either.
bool IsListed(const Game& g, const ItemEntry& entry) { return !entry.OutsideBattleOnly || g.battle.InBattle == 0; }

// Applies only the effect; the caller checks and clears the owned flag before calling.
void UseItem(Game& g, ItemId id) {
    switch (id) {
        case ItemId::AngelTear:
            g.state.Hp = g.state.MaxHp;
            break;
        case ItemId::SpiritPot:
            g.state.Wp = g.state.MaxWp;
            break;
        case ItemId::ReturnRing:
            // Back to the entrance: the entrance room on level 1, or the road's first segment.
            g.travel.PosX = 0;
            g.travel.PosY = 0;
            g.travel.Floor = 1;
            break;
    }
}

void PrintItemList(Game& g) {
    Print(g, "-----<<アイテム一覧>>-----\n");
    for (const ItemEntry& entry : kItemEntries) {
        if (!IsListed(g, entry)) continue;
        int16_t owned = OwnedFlag(g, entry);
        // A flag other than 0 or 1 prints no line for that item, while the other items keep their
        // fixed numbers.
        if (owned == 1) Print(g, entry.OwnedLine);
        if (owned == 0) Print(g, entry.NoneLine);
    }
    Print(g, "0] やっぱり止める\n");
    Print(g, "--------------------------\n");
}

// The entry a choice names, when it is listed and its flag is 0 or 1; nullptr otherwise.
const ItemEntry* ChosenEntry(Game& g, int16_t choice) {
    for (const ItemEntry& entry : kItemEntries) {
        if (static_cast<int16_t>(entry.Id) != choice || !IsListed(g, entry)) continue;
        int16_t owned = OwnedFlag(g, entry);
        // The first entry whose id matches decides the result; a flag outside 0..1 gives nullptr,
        // so the menu answers as it does for an unknown number.
        return owned == 0 || owned == 1 ? &entry : nullptr;
    }
    return nullptr;
}

}  // namespace

void RunItemMenu(Game& g) {
    // Reset on entry, because an earlier menu leaves this flag at 1.
    g.flags.LeaveMenu = 0;
    while (g.flags.LeaveMenu == 0) {
        PrintItemList(g);
        ReadMenuChoice(g);
        int16_t choice = g.input.MenuChoice;
        if (choice == 0) {
            g.flags.LeaveMenu = 1;
            PrintLineBreaks(g, 2);
        } else if (const ItemEntry* entry = ChosenEntry(g, choice)) {
            // Chosen once, used or not owned, the menu closes.
            int16_t& owned = OwnedFlag(g, *entry);
            if (owned == 1) {
                PrintAndWait(g, entry->Used, 2);
                // The flag is cleared before the effect runs; UseItem does not read it.
                owned = 0;
                UseItem(g, entry->Id);
            } else {
                PrintAndWait(g, entry->NotOwned, 2);
            }
            g.flags.LeaveMenu = 1;
        } else {
            PrintAndWait(g, "＊：「ちゃんとアイテムを選んでください。」 [▼]", 2);
        }
        // Cleared on every pass so that closing the menu is never taken as an arrival in a room
        // that can start a fight.
        g.travel.JustMoved = 0;
    }
    g.travel.JustMoved = 0;
}

void UseFieldHeal(Game& g) {
    // The same cost as the heal technique in a fight.
    const int cost = FindCrystal(static_cast<int>(CrystalId::Heal))->WpCost;
    // For a cost of 5, a Wp of 4 is refused and a Wp of 5 is spent down to 0 with HP filled.
    if (g.state.Wp < cost) {
        PrintAndWait(g, "＊「WPが足りません。」 [▼]", 2);
    } else {
        PrintAndWait(g, "ランベルトは【ヒール】を使った。HPが完全に回復した。 [▼]", 2);
        g.state.Wp = Wrap16(g.state.Wp - cost);
        g.state.Hp = g.state.MaxHp;
    }
    // Cleared in both outcomes, like the item menu, so the next dungeon pass cannot start a fight.
    g.travel.JustMoved = 0;
}

}  // namespace lambert
