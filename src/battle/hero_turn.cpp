// The hero's turn: the damage roll, the battle menu and the eight techniques.
#include <array>

#include "battle/battle_steps.h"
#include "core/catalogue.h"
#include "core/console_io.h"
#include "core/items.h"
#include "core/status.h"

namespace lambert {
namespace {

// Matches the HP in the Fulbright bestiary row; the sparing test asks whether his HP is still
// exactly this value.
constexpr int16_t kFulbrightFullHp = 3000;
// The sparing test runs on the hero's fifth turn, so the four earlier turns must all have left him
// at full HP.
constexpr int16_t kFulbrightSpareTurn = 5;

bool HoldsHolySword(const Game& g) { return g.state.Weapon == static_cast<int16_t>(WeaponId::HolySword); }

// Damage is rolled once, when the turn starts.
void RollHeroDamage(Game& g) {
    // Because the roll is stored before the menu opens, viewing the status or backing out of the
    // technique list does not reroll it. Every technique scales this same stored value.
    int power = g.state.Power;
    int defense = g.enemy.Defense;
    int bonus = RandomMod(g, power / 2);
    int guard = RandomMod(g, defense / 2);
    // Example: weapon attack 10, power 20, enemy defense 5, a bonus roll of 3 and a guard roll of
    // 1 give 10 + 10 + 3 - 5 - 1 = 17. A negative result is stored as 0, so a blow never heals the
    // enemy.
    int16_t damage = Wrap16(g.state.WeaponAttack + power / 2 + bonus - defense - guard);
    g.battle.HeroDamage = damage > 0 ? damage : 0;
}

// Refreshes GeoElementName at each turn start, so a ground changed by the elemental change shows
// on the next menu. In the final fight only holy and dark get a name. A ground with no name leaves
// the previous name in place.
void NameGround(Game& g, BattleMode mode) {
    const char* name = nullptr;
    if (mode == BattleMode::FinalBoss) {
        if (g.battle.GeoElement == static_cast<int16_t>(GeoElementId::Holy)) name = "聖";
        if (g.battle.GeoElement == static_cast<int16_t>(GeoElementId::Dark)) name = "闇";
    } else {
        name = GeoElementNameOf(g.battle.GeoElement);
    }
    if (name != nullptr) g.battle.GeoElementName = name;
}

// A technique's blow: the line that names it, the damage line, the HP loss.
void Strike(Game& g, const char* announcement) {
    Print(g, announcement);
    Printf(g, "%sに %d のダメージを与えた。 [▼]", g.enemy.Name, g.battle.HeroDamage);
    WaitForEnter(g);
    PrintLineBreaks(g, 2);
    // HP drops only after the Enter wait, in the same order as a plain weapon attack.
    g.enemy.Hp = Wrap16(g.enemy.Hp - g.battle.HeroDamage);
}

// Restores HP to MaxHp outright, however much was lost; the technique list takes the WP
// afterwards.
void UseHeal(Game& g, BattleMode) {
    PrintAndWait(g, "ランベルトは【ヒール】を使った。HPが完全に回復した。 [▼]");
    g.state.Hp = g.state.MaxHp;
}

void UseCharge(Game& g, BattleMode) {
    // Multiplies the stored roll in place. The turn ends after any technique, so the multiplied
    // value is never used again.
    int times = RandomMod(g, 3);
    g.battle.HeroDamage = Wrap16(g.battle.HeroDamage * times);
    Strike(g, "ランフォードの【突撃】攻撃。\n");
}

// The choice is read even in the final fight, so the input is consumed before the refusal. Choices
// 1 to 5 map to grounds 0 to 4; for example, 3 gives Earth (2). Any other number keeps the ground
// and reports its current name. The WP is spent and the turn used in every case.
void UseElementalChange(Game& g, BattleMode mode) {
    Print(g, "ランフォードの【エレメンタルチェンジ】を使った。\n");
    Print(g, "どのエレメントに変えますか？\n\n");
    Print(g, "---<<セレクトメニュー>>---\n");
    Print(g, "1] 火\n");
    Print(g, "2] 風\n");
    Print(g, "3] 土\n");
    Print(g, "4] 水\n");
    Print(g, "5] 無\n");
    Print(g, "--------------------------\n");
    ReadMenuChoice(g);
    if (mode == BattleMode::FinalBoss) {
        PrintAndWait(g, "エレメントを変えることができない。 [▼]");
        return;
    }
    int choice = g.input.MenuChoice;
    if (choice >= 1 && choice <= 5) {
        g.battle.GeoElement = static_cast<int16_t>(choice - 1);
        g.battle.GeoElementName = GeoElementNameOf(choice - 1);
    }
    Printf(g, "エレメントが【%s】に変わった。 [▼]", g.battle.GeoElementName);
    WaitForEnter(g);
    PrintLineBreaks(g, 2);
}

void UseScope(Game& g, BattleMode) {
    PrintAndWait(g, "ランベルトは【スコープ】を使った。 [▼]");
    ShowEnemyStatus(g);
}

// The doubled speed counts from the driver's next gauge tick. After a win, GrantVictory restores
// the speed from SpeedOutsideBattle.
void UseLightningSpeed(Game& g, BattleMode) {
    PrintAndWait(g, "ランベルトは【電光石火】を使った。 [▼]");
    // Once per fight; a second use still costs its WP and the turn.
    if (g.battle.LightningSpeedUsed == 0) {
        g.state.Speed = Wrap16(g.state.Speed * 2);
        g.battle.LightningSpeedUsed = 1;
    }
}

void UseDreamIceSword(Game& g, BattleMode) {
    g.battle.HeroDamage = Wrap16(g.battle.HeroDamage * 2);
    Strike(g, "ランベルトは【夢氷絶命剣】を放った。\n");
}

void UseHeavenFlashSword(Game& g, BattleMode) {
    g.battle.HeroDamage = Wrap16(g.battle.HeroDamage * 3);
    Strike(g, "ランベルトは【天魔閃光剣】を放った。\n");
}

// Example: a roll of 40 with 30 WP deals 40 + 90 = 130. WP is cleared after the blow, and the list
// deducts nothing more for this technique.
void UseJudgmentSword(Game& g, BattleMode) {
    g.battle.HeroDamage = Wrap16(g.battle.HeroDamage + 3 * g.state.Wp);
    Strike(g, "ランベルトは【裁魔神天冥剣】を放った。\n");
    g.state.Wp = 0;
}

// Use runs only the effect. The WP check, the deduction and ending the turn belong to the
// technique list.
struct TechniqueDef {
    TechniqueId Id;
    const char* ListLine;
    bool NeedsHolySword;  // offered only with the holy sword
    void (*Use)(Game&, BattleMode);
};

// In TechniqueId order: entry t-1 is technique t. Its flag and WP cost are those of the crystal
// that enables it.
constexpr std::array<TechniqueDef, 8> kTechniques{{
    {TechniqueId::Heal, "1] ヒール　　　　　　　　消費WP:8\n", false, UseHeal},
    {TechniqueId::Charge, "2] 突撃　　　　　　　　　消費WP:7\n", false, UseCharge},
    {TechniqueId::ElementalChange, "3] エレメンタルチェンジ　消費WP:10\n", false, UseElementalChange},
    {TechniqueId::Scope, "4] スコープ　　　　　　　消費WP:12\n", false, UseScope},
    {TechniqueId::LightningSpeed, "5] 電光石火　　　　　　　消費WP:50\n", false, UseLightningSpeed},
    {TechniqueId::DreamIceSword, "6] 夢氷絶命剣　　　　　　消費WP:25\n", false, UseDreamIceSword},
    {TechniqueId::HeavenFlashSword, "7] 天魔閃光剣　　　　　　消費WP:40\n", false, UseHeavenFlashSword},
    {TechniqueId::JudgmentSword, "8] 裁魔神天冥剣　　　　　消費WP:ALL\n", true, UseJudgmentSword},
}};

// Keeps kTechniques[choice - 1] equal to technique number choice, which the list's indexing relies
// on.
constexpr bool TechniquesInIdOrder() {
    for (std::size_t i = 0; i < kTechniques.size(); ++i)
        if (static_cast<std::size_t>(kTechniques[i].Id) != i + 1) return false;
    return true;
}
static_assert(TechniquesInIdOrder(), "the technique list must follow TechniqueId");

// Crystal c enables technique c - 5.
const CrystalDef* CrystalOf(const TechniqueDef& t) { return FindCrystal(static_cast<int>(t.Id) + 5); }

// A technique is listed and selectable only when its enabling crystal's flag in GameState, reached
// through the pointer-to-member, is exactly 1. An entry that needs the holy sword also requires it
// as the weapon. Example: Heal (1) checks crystal 6.
bool IsOffered(const Game& g, const TechniqueDef& t) {
    const CrystalDef* crystal = CrystalOf(t);
    if (crystal == nullptr || crystal->TechniqueFlag == nullptr) return false;
    return g.state.*(crystal->TechniqueFlag) == 1 && (!t.NeedsHolySword || HoldsHolySword(g));
}

// Choosing 0 returns to the battle menu without using the turn. A used technique sets both leave
// flags, which also ends PlayerTurn's loop and so the turn. The range test runs before the
// IsOffered lookup, so a number outside 1..8 never indexes the array.
void RunTechniqueList(Game& g, BattleMode mode) {
    g.flags.LeaveMenu = 0;
    while (g.flags.LeaveMenu == 0) {
        Print(g, "---------------<<特技一覧>>---------------\n");
        for (const TechniqueDef& t : kTechniques)
            if (IsOffered(g, t)) Print(g, t.ListLine);
        Print(g, "0] やっぱり止める\n");
        Print(g, "------------------------------------------\n");
        ReadMenuChoice(g);

        int choice = g.input.MenuChoice;
        if (choice == 0) {
            g.flags.LeaveMenu = 1;
            PrintLineBreaks(g, 1);
            continue;
        }
        if (choice < 1 || choice > static_cast<int>(kTechniques.size()) ||
            !IsOffered(g, kTechniques[static_cast<std::size_t>(choice - 1)])) {
            ShowInvalidNumber(g);
            continue;
        }
        const TechniqueDef& t = kTechniques[static_cast<std::size_t>(choice - 1)];
        // The technique that spends every WP runs at any WP and empties them itself.
        int cost = CrystalOf(t)->WpCost;
        bool spendsAll = cost == kSpendsAllWp;
        if (!spendsAll && g.state.Wp < cost) {
            PrintAndWait(g, "＊「WPが足りません。」 [▼]");
            continue;
        }
        t.Use(g, mode);
        // Wp was at least the cost, so the result here is 0 or more.
        if (!spendsAll) g.state.Wp = Wrap16(g.state.Wp - cost);
        g.flags.LeaveMenu = 1;
        g.flags.LeaveSubMenu = 1;
    }
}

// Option 4 is listed only in the possessed ally's fight, and PlayerTurn rejects it in any other
// mode.
void ShowBattleMenu(Game& g, BattleMode mode) {
    Print(g, "-----<<戦闘メニュー>>-----\n");
    Print(g, "1] 武器で攻撃する\n");
    Print(g, "2] 特技を使う\n");
    Print(g, "3] アイテムを使う\n");
    if (mode == BattleMode::Fulbright) Print(g, "4] 様子をうかがう\n");
    Print(g, "0] ステータスを見る\n");
    Print(g, "--------------------------\n");
    Printf(g, "ジオエレメント ⇒【%s】", g.battle.GeoElementName);
    PrintLineBreaks(g, 1);
    ReadMenuChoice(g);
}

}  // namespace

// Indexes 0..4 follow GeoElementId Fire, Wind, Earth, Water and None. Holy (100) and dark (200)
// fall outside and give nullptr.
const char* GeoElementNameOf(int ground) {
    static constexpr std::array<const char*, 5> kNames{"火", "風", "土", "水", "無"};
    if (ground < 0 || ground >= static_cast<int>(kNames.size())) return nullptr;
    return kNames[static_cast<std::size_t>(ground)];
}

// Loops on the battle menu until LeaveSubMenu is set, for example by a weapon attack, a used
// technique or waiting against the possessed ally. Viewing the status keeps the loop going.
void PlayerTurn(Game& g, BattleMode mode) {
    if (mode == BattleMode::Fulbright) {
        // Four turns that left him unharmed spare him, as the fifth begins.
        g.battle.FulbrightTurns = Wrap16(g.battle.FulbrightTurns + 1);
        // The count rises at the start of each hero turn, so the test runs as the fifth turn
        // begins. That turn is still played, and the fight driver ends the fight at its next loop
        // check.
        if (g.battle.FulbrightTurns == kFulbrightSpareTurn && g.enemy.Hp == kFulbrightFullHp)
            g.state.FulbrightSpared = 1;
    }

    RollHeroDamage(g);
    NameGround(g, mode);

    g.flags.LeaveSubMenu = 0;
    while (g.flags.LeaveSubMenu == 0) {
        ShowBattleMenu(g, mode);
        switch (g.input.MenuChoice) {
            case 0:
                ShowStatus(g);
                break;
            case 1:
                // A plain attack deals the turn's roll unchanged.
                Printf(g, "ランベルトの攻撃、%sに %d のダメージを与えた。 [▼]", g.enemy.Name, g.battle.HeroDamage);
                WaitForEnter(g);
                PrintLineBreaks(g, 2);
                g.enemy.Hp = Wrap16(g.enemy.Hp - g.battle.HeroDamage);
                g.flags.LeaveSubMenu = 1;
                break;
            case 2:
                RunTechniqueList(g, mode);
                break;
            case 3:
                RunItemMenu(g);
                break;
            case 4:
                if (mode == BattleMode::Fulbright) {
                    // Waiting uses the turn and does nothing else.
                    g.flags.LeaveSubMenu = 1;
                    break;
                }
                ShowInvalidNumber(g);
                break;
            default:
                ShowInvalidNumber(g);
                break;
        }
    }
}

}  // namespace lambert
