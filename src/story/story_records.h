#pragma once
// Unsaved records of the story: the army battle under way and the stone game.
#include <cstdint>

namespace lambert {

// The three attack kinds of the army battle; war menu entries 1..3 are kinds 0..2.
enum class WarAttackKind : int16_t { Assault = 0, Archery = 1, Magic = 2 };

// The six special attacks, each unlocked by a companion and usable once per war.
enum class WarSpecialId : int16_t { AllOutAttack = 1, Revive, Scout, TailsLaser, Rally, IronWall };

// The army battle under way. The caller sets the Empire's troops, attack and defense; the war
// sets the rest.
struct WarBattle {
    int16_t ImperialTroops = 0;
    int16_t ImperialAttack = 0;
    int16_t ImperialDefense = 0;
    int16_t StartTroops = 0;  // the liberation army's troops when the war began
    WarAttackKind ImperialNextAction = WarAttackKind::Assault;
    int16_t DamageDealt = 0;
    int16_t DamageTaken = 0;
    int16_t AllOutAttackReady = 0;
    int16_t ReviveReady = 0;
    int16_t ScoutReady = 0;
    int16_t TailsLaserReadyA = 0;  // the laser's two flags go together
    int16_t TailsLaserReadyB = 0;
    int16_t RallyReady = 0;
    int16_t IronWallReady = 0;
};

// The stone game under way: three rows of stones, the player against ロック. Its numbers are
// 32-bit, unlike the saved 16-bit game.
struct StoneGame {
    int32_t Row1 = 0;
    int32_t Row2 = 0;
    int32_t Row3 = 0;
    int32_t SelectedRow = 0;  // the row the player named, 1..3
    int32_t MoveDone = 0;     // the loop flag of the turn, the first-move question and the redraws
    int32_t OpponentWon = 0;  // 0: the player took the last stone; 1: ロック did
    int32_t Residue1 = 0;     // each row modulo 4 at the start of ロック's turn
    int32_t Residue2 = 0;
    int32_t Residue3 = 0;
    int32_t OpponentRow = 0;  // ロック's random move
    int32_t OpponentTake = 0;
    // The start of the last typed answer: up to 3 characters and the terminating zero.
    char InputLine[4] = {};
};

}  // namespace lambert
