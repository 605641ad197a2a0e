#pragma once
// The steps of a fight: the hero's turn, the enemy's action, the ends. The driver and its two
// final-palace variants share them; the mode says where a variant differs.
#include <cstdint>

#include "core/game.h"

namespace lambert {

enum class BattleMode {
    Ordinary,
    Fulbright,  // the possessed ally: turns are counted, the hero may wait, sparing ends the fight
    FinalBoss,  // holy or dark ground that cannot be changed, factors by the ground alone
};

// The fight itself, from the encounter banner to its end.
void RunBattleInMode(Game& g, BattleMode mode);

// One hero turn: the damage roll, then the battle menu until an action uses the turn.
void PlayerTurn(Game& g, BattleMode mode = BattleMode::Ordinary);
inline void PlayerTurnFulbright(Game& g) { PlayerTurn(g, BattleMode::Fulbright); }
inline void PlayerTurnFinalBoss(Game& g) { PlayerTurn(g, BattleMode::FinalBoss); }

// One enemy action: attack and defense from the bases by the ground, then the attack.
void EnemyAttack(Game& g, BattleMode mode = BattleMode::Ordinary);
inline void EnemyAttackFinalBoss(Game& g) { EnemyAttack(g, BattleMode::FinalBoss); }

// The enemy status screen of the scope technique.
void ShowEnemyStatus(Game& g);

void GrantVictory(Game& g);
void LevelUp(Game& g);
void DeclareGameOver(Game& g);

// Experience needed after reaching a level: 4 Lv² + 10, at most 30000.
int16_t ExpToNextForLevel(int level);

// The name of an ordinary ground (0..4), nullptr for any other value.
const char* GeoElementNameOf(int ground);

}  // namespace lambert
