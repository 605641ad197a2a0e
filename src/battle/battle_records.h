#pragma once
// The records of the fight under way: the enemy, the battle state and the last level-up's gains.
#include <cstdint>

namespace lambert {

// Monster element.
enum class ElementId : int16_t { None = 0, Fire = 1, Wind = 2, Earth = 3, Water = 4 };

// Ground element of a fight.
enum class GeoElementId : int16_t { Fire = 0, Wind = 1, Earth = 2, Water = 3, None = 4, Holy = 100, Dark = 200 };

struct Enemy {
    const char* Name = "";
    const char* ElementName = "";
    int16_t Element = 0;  // an ElementId
    int16_t Hp = 0;
    int16_t MaxHp = 0;
    int16_t Attack = 0;
    int16_t BaseAttack = 0;
    int16_t Defense = 0;
    int16_t BaseDefense = 0;
    int16_t Speed = 0;
    int16_t Exp = 0;
    int16_t Gold = 0;
    int16_t Level = 0;
};

struct BattleState {
    int16_t GeoElement = 0;  // a GeoElementId
    const char* GeoElementName = "";
    int16_t HeroDamage = 0;
    int16_t EnemyDamage = 0;
    int16_t InBattle = 0;
    int16_t LightningSpeedUsed = 0;
    int16_t FulbrightTurns = 0;
};

struct LevelUpGains {
    int16_t Power = 0;
    int16_t Defense = 0;
    int16_t Speed = 0;
    int16_t MaxHp = 0;
    int16_t MaxWp = 0;
};

}  // namespace lambert
