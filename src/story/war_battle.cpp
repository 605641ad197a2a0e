/*
 * Runs one army war from its own menu: each pass may draw the Empire's next attack kind, reads a
 * choice, acts on it, then checks whether either side's troops are spent. The three plain attacks
 * go through Exchange, which scales both sides' blows by how the two kinds meet. The six specials
 * sit in one table of pointer-to-member flags on WarBattle, so StartWar, the menus and the
 * confirmation all arm, test and spend them the same way. WarRun, beside the Game record, keeps a
 * scouted kind unchanged until the Empire next strikes.
 */
#include "story/war_battle.h"

#include <array>

#include "core/console_io.h"
#include "places/companions.h"

namespace lambert {

namespace {

// How one attack kind fares against another.
enum class Matchup { Neutral, FiveThirds, ThreeFifths };

// Compares the kinds as numbers 0..2: the Empire's kind one step ahead of ours, modulo 3, gives
// FiveThirds, and one step behind gives ThreeFifths. For example, our Assault (0) meets Archery
// (1) as FiveThirds and Magic (2) as ThreeFifths.
Matchup MatchupOf(int player, int empire) {
    if (empire == player) return Matchup::Neutral;
    if (empire == (player + 1) % 3) return Matchup::FiveThirds;
    return Matchup::ThreeFifths;
}

constexpr std::array<const char*, 3> kOurAttackTexts = {
    "解放軍の突撃、帝国軍に【%d】の被害 [▼]",
    "解放軍の弓攻撃、帝国軍に【%d】の被害 [▼]",
    "解放軍の魔法攻撃、帝国軍に【%d】の被害 [▼]",
};
constexpr std::array<const char*, 3> kEmpireAttackTexts = {
    "帝国軍の突撃、解放軍に【%d】の被害 [▼]",
    "帝国軍の弓攻撃、解放軍に【%d】の被害 [▼]",
    "帝国軍の魔法攻撃、解放軍に【%d】の被害 [▼]",
};
constexpr std::array<const char*, 3> kScoutTexts = {
    "帝国軍の次の攻撃は【突撃】です。 [▼]",
    "帝国軍の次の攻撃は【弓攻撃】です。 [▼]",
    "帝国軍の次の攻撃は【魔法攻撃】です。 [▼]",
};

// The war's own state beside the record: whether the Empire's next action stays as scouted.
struct WarRun {
    // Set by scouting and cleared by every Empire strike, so a scouted kind holds only until the
    // next exchange or counterattack.
    bool ActionKept = false;
};

int EmpireKind(const Game& g) { return static_cast<int>(g.war.ImperialNextAction); }

void PrintAndWaitNumber(Game& g, const char* format, int value) {
    Printf(g, format, value);
    WaitForEnter(g);
    PrintLineBreaks(g, 2);
}

// A roll in half .. 2*half-1 of a value; the half is truncated first.
int HalfRoll(Game& g, int value) {
    // An odd value loses its last unit here: 301 gives the same range, 150..299, as 300.
    int half = value / 2;
    int roll = RandomMod(g, half);
    return roll + half;
}

// The defense roll against the Empire's defense X.
int DefenseRoll(Game& g) { return HalfRoll(g, g.war.ImperialDefense); }

void HitEmpire(Game& g, int damage, const char* format) {
    // The stored DamageDealt, not the raw argument, is both shown and subtracted, and it is shown
    // before the troops drop.
    g.war.DamageDealt = Wrap16(damage);
    PrintAndWaitNumber(g, format, g.war.DamageDealt);
    g.war.ImperialTroops = Wrap16(g.war.ImperialTroops - g.war.DamageDealt);
}

void HitUs(Game& g, int loss, WarRun& run) {
    g.war.DamageTaken = Wrap16(loss);
    PrintAndWaitNumber(g, kEmpireAttackTexts[static_cast<std::size_t>(EmpireKind(g))], g.war.DamageTaken);
    g.state.ArmyTroops = Wrap16(g.state.ArmyTroops - g.war.DamageTaken);
    // Every Empire strike ends a scouted action, so the next pass of RunWarBattle draws a fresh
    // kind.
    run.ActionKept = false;
}

// One exchange: our attack of kind `player`, then the Empire's, also when its troops are gone.
void Exchange(Game& g, int player, WarRun& run) {
    const int x = g.war.ImperialDefense;
    const int y = g.war.ImperialAttack;
    const Matchup m = MatchupOf(player, EmpireKind(g));

    // The defense roll is drawn before the attack roll; under a fixed sequence of draws, swapping
    // them would change both results.
    const int rx = DefenseRoll(g);
    // With defense 300 and a roll of 200, neutral gives 2000-300-200 = 1500, FiveThirds gives
    // 2000-(300-333) = 2033, and ThreeFifths gives 2000-(300-120) = 1820. In the two unequal cases
    // the scaled roll is added back instead of subtracted.
    int damage = 2000 - x - rx;
    if (m == Matchup::FiveThirds) damage = 2000 - (x - (rx * 5) / 3);
    if (m == Matchup::ThreeFifths) damage = 2000 - (x - (rx * 3) / 5);
    HitEmpire(g, damage, kOurAttackTexts[static_cast<std::size_t>(player)]);

    const int ry = HalfRoll(g, y);
    // The same matchup scales the Empire's blow: with attack 200 and a roll of 150, neutral gives
    // 350, FiveThirds gives 583 and ThreeFifths gives 210.
    int loss = y + ry;
    if (m == Matchup::FiveThirds) loss = ((y + ry) * 5) / 3;
    if (m == Matchup::ThreeFifths) loss = ((y + ry) * 3) / 5;
    HitUs(g, loss, run);
}

// After every special but scouting: the Empire strikes at the neutral rate, whatever its kind.
void CounterAttack(Game& g, WarRun& run) {
    // Neutral rate from the Empire's attack, but the message still names the Empire's drawn kind.
    const int y = g.war.ImperialAttack;
    const int ry = HalfRoll(g, y);
    HitUs(g, y + ry, run);
}

void AllOutAttack(Game& g, WarRun&) {
    const int rx = DefenseRoll(g);
    // The neutral damage formula, whichever kinds were drawn.
    HitEmpire(g, 2000 - g.war.ImperialDefense - rx, "解放軍の一斉攻撃、帝国軍に【%d】の被害 [▼]");
}

void Revive(Game& g, WarRun&) {
    PrintAndWait(g, "死んだ兵士が甦った。 [▼]");
    // Adds a quarter of the starting troops and caps the total at that start: with a start of
    // 8000, 1000 becomes 3000, and 7000 becomes 9000 and is cut back to 8000.
    g.state.ArmyTroops = Wrap16(g.state.ArmyTroops + g.war.StartTroops / 4);
    if (g.state.ArmyTroops > g.war.StartTroops) g.state.ArmyTroops = g.war.StartTroops;
}

void Scout(Game& g, WarRun& run) {
    // Scouting gets no counterattack, so the flag survives into the next pass and the shown kind
    // is the one the next exchange meets.
    run.ActionKept = true;
    PrintAndWait(g, kScoutTexts[static_cast<std::size_t>(EmpireKind(g))]);
}

void TailsLaser(Game& g, WarRun&) {
    // A quarter of the Empire's current troops, truncated: 12000 loses 3000.
    HitEmpire(g, g.war.ImperialTroops / 4, "解放軍はテイルズレーザーを放った、帝国軍に【%d】の被害 [▼]");
}

// Lower the Empire's values for the rest of this war, silently.
void Rally(Game& g, WarRun&) { g.war.ImperialDefense = Wrap16(g.war.ImperialDefense - 50); }
// Losses grow from the Empire's attack, so this shrinks every later loss, just as Rally's lower
// defense raises every later damage.
void IronWall(Game& g, WarRun&) { g.war.ImperialAttack = Wrap16(g.war.ImperialAttack - 50); }

// One row of the special table. A special with one companion names that companion and that flag
// member twice, so the paired tests and writes act as single ones.
struct WarSpecialDef {
    WarSpecialId Id;
    const char* MenuLine;
    CompanionId Companion;
    CompanionId SecondCompanion;  // the laser needs two; the others name the first again
    int16_t WarBattle::*Ready;
    int16_t WarBattle::*SecondReady;  // likewise
    const char* Description;
    void (*Effect)(Game&, WarRun&);
    bool CounterAttacked;
};

// Entry n-1 is menu number n and carries WarSpecialId n. The menu lines print these fixed numbers,
// so hidden specials leave gaps instead of renumbering the rest.
const std::array<WarSpecialDef, 6> kSpecials = {{
    {WarSpecialId::AllOutAttack, "1] 一斉攻撃", CompanionId::Ted, CompanionId::Ted, &WarBattle::AllOutAttackReady,
     &WarBattle::AllOutAttackReady, " 「かならず中間攻撃になります。」", AllOutAttack, true},
    {WarSpecialId::Revive, "2] 蘇生", CompanionId::Crowley, CompanionId::Crowley, &WarBattle::ReviveReady,
     &WarBattle::ReviveReady, " 「全兵士の4分の1を甦らせます。」", Revive, true},
    {WarSpecialId::Scout, "3] 偵察", CompanionId::Ryan, CompanionId::Ryan, &WarBattle::ScoutReady,
     &WarBattle::ScoutReady, " 「敵が次にどの攻撃を仕掛けてくるかを調べます。」", Scout, false},
    {WarSpecialId::TailsLaser, "4] テイルズレーザー", CompanionId::Daos, CompanionId::Fogg,
     &WarBattle::TailsLaserReadyA, &WarBattle::TailsLaserReadyB, " 「敵総数の4分の1を倒します。」", TailsLaser,
     true},
    {WarSpecialId::Rally, "5] 鼓舞", CompanionId::Terry, CompanionId::Terry, &WarBattle::RallyReady,
     &WarBattle::RallyReady, " 「味方部隊の攻撃力を上げます。」", Rally, true},
    {WarSpecialId::IronWall, "6] 鉄壁", CompanionId::Andy, CompanionId::Andy, &WarBattle::IronWallReady,
     &WarBattle::IronWallReady, " 「味方部隊の防御力を上げます。」", IronWall, true},
}};

// The special of a menu number, or nullptr.
const WarSpecialDef* FindSpecial(int number) {
    if (number < 1 || number > static_cast<int>(kSpecials.size())) return nullptr;
    return &kSpecials[static_cast<std::size_t>(number - 1)];
}

// Offered while its companions have joined and it has not been used in this war.
bool IsOffered(const Game& g, const WarSpecialDef& s) {
    return HasJoined(g, s.Companion) && HasJoined(g, s.SecondCompanion) && g.war.*(s.Ready) == 1 &&
           g.war.*(s.SecondReady) == 1;
}

// Asks whether to use the special; on yes it is spent and takes effect.
void ConfirmSpecial(Game& g, const WarSpecialDef& s, WarRun& run) {
    g.flags.LeaveInnerMenu = 0;
    while (g.flags.LeaveInnerMenu == 0) {
        Print(g, "説明：\n");
        Print(g, s.Description);
        Print(g, "\n\n---【使用しますか？】---\n1] する\n2] しない\n------------------------\n");
        ReadMenuChoice(g);
        const int choice = g.input.MenuChoice;
        // Declining also sets LeaveSubMenu, so control returns to the war menu, not to the special
        // list.
        if (choice == 2) {
            g.flags.LeaveInnerMenu = 1;
            g.flags.LeaveSubMenu = 1;
            PrintLineBreaks(g, 1);
        } else if (choice == 1) {
            if (IsOffered(g, s)) {
                // Both flags are cleared before the effect runs, and any counterattack follows
                // within the same choice.
                g.war.*(s.Ready) = 0;
                g.war.*(s.SecondReady) = 0;
                s.Effect(g, run);
                if (s.CounterAttacked) CounterAttack(g, run);
            }
            g.flags.LeaveInnerMenu = 1;
            g.flags.LeaveSubMenu = 1;
        }
        // Any other number: the confirmation again, without a word.
    }
}

void SpecialMenu(Game& g, WarRun& run) {
    g.flags.LeaveSubMenu = 0;
    while (g.flags.LeaveSubMenu == 0) {
        Print(g, "-------【特殊攻撃】-------\n");
        for (const WarSpecialDef& s : kSpecials)
            if (IsOffered(g, s)) {
                Print(g, s.MenuLine);
                Print(g, "\n");
            }
        Print(g, "0] やっぱり止める\n--------------------------\n");
        ReadMenuChoice(g);
        const int choice = g.input.MenuChoice;
        const WarSpecialDef* s = FindSpecial(choice);
        // Zero is tested first because FindSpecial yields nullptr for it; a special that exists
        // but is not offered counts as an invalid number.
        if (choice == 0) {
            g.flags.LeaveSubMenu = 1;
            PrintLineBreaks(g, 1);
        } else if (s != nullptr && IsOffered(g, *s)) {
            ConfirmSpecial(g, *s, run);
        } else {
            ShowInvalidNumber(g);
        }
    }
}

void ShowWarState(Game& g) {
    Print(g, "-------【戦況】-------\n");
    Printf(g, "解放軍： %d 人\n", g.state.ArmyTroops);
    Printf(g, "帝国軍： %d 人\n", g.war.ImperialTroops);
    PrintAndWait(g, "---------------------- [▼]");
}

enum class WarOutcome { GoesOn, Victory, Defeat };

// When both sides are at or below zero, the two totals are compared: -100 against -300 is a
// victory, -300 against -100 is a defeat, and equal totals are a defeat. Both at exactly zero is a
// defeat through the second test.
WarOutcome EndTest(const Game& g) {
    const int l = g.state.ArmyTroops;
    const int e = g.war.ImperialTroops;
    if (l > 0 && e <= 0) return WarOutcome::Victory;
    if (l <= 0 && e >= 0) return WarOutcome::Defeat;
    if (l <= 0 && e < 0) return l > e ? WarOutcome::Victory : WarOutcome::Defeat;
    return WarOutcome::GoesOn;
}

void StartWar(Game& g) {
    g.war.StartTroops = g.state.ArmyTroops;
    // Arms all six specials whether or not their companions have joined; IsOffered checks the
    // companions each time.
    for (const WarSpecialDef& s : kSpecials) {
        g.war.*(s.Ready) = 1;
        g.war.*(s.SecondReady) = 1;
    }
    g.flags.LeaveMenu = 0;
}

}  // namespace

void RunWarBattle(Game& g) {
    StartWar(g);
    WarRun run;
    while (g.flags.LeaveMenu == 0) {
        // A new kind is drawn on every pass, including passes that only show the state or reject a
        // number, unless scouting kept it.
        if (!run.ActionKept) {
            const int action = RandomMod(g, 3);
            g.war.ImperialNextAction = static_cast<WarAttackKind>(action);
        }
        Print(g,
              "-------【戦争メニュー】-----\n1] 突撃\n2] 弓攻撃\n3] 魔法攻撃\n4] 特殊攻撃\n0] 戦況を見る\n"
              "----------------------------\n");
        ReadMenuChoice(g);
        const int choice = g.input.MenuChoice;
        if (choice == 0) {
            ShowWarState(g);
        } else if (choice >= 1 && choice <= 3) {
            Exchange(g, choice - 1, run);
        } else if (choice == 4) {
            SpecialMenu(g, run);
        } else {
            ShowInvalidNumber(g);
        }

        // Tested after every choice, so a war that starts with the army at or below zero ends on
        // the first choice of any kind.
        switch (EndTest(g)) {
            case WarOutcome::GoesOn:
                break;
            case WarOutcome::Victory:
                PrintAndWait(g, "【解放軍の勝利】 [▼]", 3);
                // Victory restores the troops counted at the start, so the war's losses do not
                // carry over.
                g.state.ArmyTroops = g.war.StartTroops;
                g.flags.LeaveMenu = 1;
                return;
            case WarOutcome::Defeat:
                PrintAndWait(g, "【解放軍の敗北】 [▼]");
                PrintAndWait(g, "-----【Gameover】----- [▼]", 1);
                g.flags.GameOver = 1;
                g.flags.LeaveScene = 1;
                g.flags.LeaveMenu = 1;
                g.flags.QuitRequested = 1;
                return;
        }
    }
}

}  // namespace lambert
