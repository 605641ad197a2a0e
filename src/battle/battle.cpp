// The fight driver: the speed gauges, the ends of a fight, the rewards and the level-up.
#include "battle/battle.h"

#include "battle/battle_steps.h"
#include "core/console_io.h"
#include "core/crystals.h"

namespace lambert {
namespace {

constexpr int16_t kGaugeStart = 300;
constexpr int16_t kGaugeRefill = 300;
constexpr int kExpCap = 30000;

// A damaged save may hold a speed of 0 or less; both at 0 would tick forever.
int TickStep(int speed) { return speed < 1 ? 1 : speed; }

void HeroActs(Game& g, BattleMode mode, int16_t& heroGauge) {
    PlayerTurn(g, mode);
    heroGauge = Wrap16(heroGauge + kGaugeRefill);
}

void EnemyActs(Game& g, BattleMode mode, int16_t& enemyGauge) {
    EnemyAttack(g, mode);
    enemyGauge = Wrap16(enemyGauge + kGaugeRefill);
}

}  // namespace

void RunBattleInMode(Game& g, BattleMode mode) {
    g.battle.InBattle = 1;
    int16_t heroGauge = kGaugeStart;
    int16_t enemyGauge = kGaugeStart;

    Printf(g, "---【%sが襲ってきた】--- [▼]", g.enemy.Name);
    WaitForEnter(g);
    PrintLineBreaks(g, 2);

    while (g.state.Hp > 0 && g.enemy.Hp > 0) {
        // Spared: the fight ends without a victory, whatever the fifth turn did not settle.
        if (mode == BattleMode::Fulbright && g.state.FulbrightSpared == 1) return;

        // The test comes before every tick; a gauge still negative from the last pass skips it.
        while (heroGauge >= 0 && enemyGauge >= 0) {
            heroGauge = Wrap16(heroGauge - TickStep(g.state.Speed));
            enemyGauge = Wrap16(enemyGauge - TickStep(g.enemy.Speed));
        }

        if (heroGauge <= 0 && enemyGauge > 0) {
            HeroActs(g, mode, heroGauge);
        } else if (enemyGauge <= 0 && heroGauge > 0) {
            EnemyActs(g, mode, enemyGauge);
        } else if (heroGauge <= enemyGauge) {
            // Both ready: the lower gauge first, the hero on a tie.
            HeroActs(g, mode, heroGauge);
            if (g.enemy.Hp > 0) EnemyActs(g, mode, enemyGauge);
        } else {
            EnemyActs(g, mode, enemyGauge);
            if (g.state.Hp > 0) HeroActs(g, mode, heroGauge);
        }
    }

    // A fight that starts with a side already down ends here too, so it is never left undecided.
    if (g.state.Hp <= 0) {
        DeclareGameOver(g);
    } else {
        GrantVictory(g);
    }
}

void RunBattle(Game& g) { RunBattleInMode(g, BattleMode::Ordinary); }
void RunBattleFulbright(Game& g) { RunBattleInMode(g, BattleMode::Fulbright); }
void RunBattleFinalBoss(Game& g) { RunBattleInMode(g, BattleMode::FinalBoss); }

void GrantVictory(Game& g) {
    PrintLineBreaks(g, 1);
    Printf(g, "-----【%sを倒した】-----\n", g.enemy.Name);
    PrintLineBreaks(g, 1);
    Printf(g, "%dポイントの経験値と、%dGoldを手に入れた。 [▼]", g.enemy.Exp, g.enemy.Gold);
    WaitForEnter(g);
    PrintLineBreaks(g, 1);

    g.state.ExpToNext = Wrap16(g.state.ExpToNext - g.enemy.Exp);
    g.state.Gold = Wrap16(g.state.Gold + g.enemy.Gold);
    ClampGold(g);
    // Undoes a doubled speed.
    g.state.Speed = g.state.SpeedOutsideBattle;
    g.battle.InBattle = 0;
    g.battle.LightningSpeedUsed = 0;

    if (g.state.ExpToNext > 0) {
        PrintLineBreaks(g, 1);
    } else {
        LevelUp(g);
    }
}

int16_t ExpToNextForLevel(int level) {
    long long need = 4LL * level * level + 10;
    return static_cast<int16_t>(need > kExpCap ? kExpCap : need);
}

void LevelUp(Game& g) {
    LevelUpGains& gains = g.levelUp;
    int power = RandomMod(g, 7);
    gains.Power = Wrap16(power + 1);
    int defense = RandomMod(g, 7);
    gains.Defense = Wrap16(defense + 1);
    int speed = RandomMod(g, 5);
    gains.Speed = Wrap16(speed + 1);
    int maxHp = RandomMod(g, 15);
    gains.MaxHp = Wrap16(maxHp + 5);
    int maxWp = RandomMod(g, 10);
    gains.MaxWp = Wrap16(maxWp + 5);

    GameState& s = g.state;
    Print(g, "レベルが上がった\n");
    s.Lv = Wrap16(s.Lv + 1);
    Printf(g, "ちからが %d ポイント上がった\n", gains.Power);
    s.BasePower = Wrap16(s.BasePower + gains.Power);
    Printf(g, "防御力が %d ポイント上がった\n", gains.Defense);
    s.BaseDefense = Wrap16(s.BaseDefense + gains.Defense);
    Printf(g, "素早さが %d ポイント上がった\n", gains.Speed);
    s.BaseSpeed = Wrap16(s.BaseSpeed + gains.Speed);
    Printf(g, "最大HPが %d ポイント上がった\n", gains.MaxHp);
    s.BaseMaxHp = Wrap16(s.BaseMaxHp + gains.MaxHp);
    Printf(g, "最大WPが %d ポイント上がった [▼]", gains.MaxWp);
    s.BaseMaxWp = Wrap16(s.BaseMaxWp + gains.MaxWp);

    // Experience beyond the old threshold is lost.
    s.ExpToNext = ExpToNextForLevel(s.Lv);
    WaitForEnter(g);
    PrintLineBreaks(g, 2);

    // The effective statistics from the new bases and the fitted crystals; HP and WP stay.
    ApplyCrystalStatEffects(g);
    s.SpeedOutsideBattle = s.Speed;
}

void DeclareGameOver(Game& g) {
    PrintAndWait(g, "-----<<再起不能【Gameover】>>----- [▼]", 1);
    g.flags.GameOver = 1;
    g.flags.LeaveScene = 1;
    g.flags.LeaveMenu = 1;
    g.flags.LeaveSubMenu = 1;
    g.flags.QuitRequested = 1;
}

}  // namespace lambert
