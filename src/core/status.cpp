#include "core/status.h"

#include "core/catalogue.h"
#include "core/console_io.h"
#include "core/crystals.h"

namespace lambert {

namespace {

// One piece of the item line: what an owned flag of 0 and of 1 prints.
struct ItemPiece {
    int16_t GameState::*Owned;
    const char* WhenNone;
    const char* WhenOwned;
};

constexpr ItemPiece kItemPieces[] = {
    {&GameState::HasAngelTear, "ｱｲﾃﾑ　 : 　なし ", "ｱｲﾃﾑ　 : 　天使の涙 "},
    {&GameState::HasSpiritPot, "/ なし ", "/ 気力の壷 "},
    {&GameState::HasReturnRing, "/ なし\n", "/ リターンリング\n"},
};

// A piece of equipment or an item whose id is outside its table prints nothing at all.
void PrintEquipment(Game& g) {
    if (const WeaponDef* w = FindWeapon(g.state.Weapon)) Printf(g, "武器   :   %s\n", w->Name);
    if (const ArmorDef* a = FindArmor(g.state.Armor)) Printf(g, "防具   :　 %s ", a->Name);
    if (const ShieldDef* s = FindShield(g.state.Shield)) Printf(g, "/ %s\n", s->Name);
    for (const ItemPiece& piece : kItemPieces) {
        int16_t owned = g.state.*(piece.Owned);
        if (owned == 0) Print(g, piece.WhenNone);
        if (owned == 1) Print(g, piece.WhenOwned);
    }
}

}  // namespace

void ShowStatus(Game& g) {
    const GameState& s = g.state;
    Print(g, "----------------------【ステータス】----------------------\n");
    Print(g, "名前           :   ランベルト\n");
    Printf(g, "Lv             :   %d\n", s.Lv);
    Printf(g, "Hp / MaxHp     :   %d / %d\n", s.Hp, s.MaxHp);
    Printf(g, "Wp / MaxWp     :   %d / %d\n", s.Wp, s.MaxWp);
    Printf(g, "持ち金         :   %d Gold\n", s.Gold);
    Printf(g, "次のレベルまであと %d exp\n\n", s.ExpToNext);
    PrintEquipment(g);
    PrintAndWait(g, "---------------------------------------------------------- [▼]", 2);
    // Crystals are fitted only outside a fight.
    if (g.battle.InBattle == 0) RunCrystalMenu(g);
}

}  // namespace lambert
