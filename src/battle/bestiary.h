#pragma once
// The bestiary: 62 constant rows, and the loading of one into the current enemy.
#include <cstdint>

#include "core/game.h"

namespace lambert {

enum class MonsterId : int16_t {
    None = 0,
    ApprenticeBandit = 1, Bandit, BanditSlow, BanditChief, ImperialSoldier, Goblin, Hunter, Zombie,
    FallenWarrior, SkullDragon, PowerPlant, Mimic, Merman, Dullahan, Lizardman, Cerberus, WildBird, Tyrant,
    Zenon, HugeLizard, StoneHead, KaiserDragon, KillerSpider, PyroHydra, Lich, SnowBear, Shumeruke,
    Merumaraizu, MarutaJr, Manticore, Fenrir, DarkBishop, Yeti, RoyalGuard, GreatOgre, Antlion, Sandworm,
    ZemusBreath, Barbariccia, Legard, Rugeie, Rubicante, OctoMammoth, Andaguranda, AbyssWorm, DwarfKing,
    Ainjido, ArmBear, Hawkman, Bahamut, Anima, BlackMonster, Spiritual, HeatHaze, RanfordSoul, Magus,
    Peshurumega, EliteSoldier, ImperialGuard, GeneralKruger, Fulbright, DemonKingNubora,
};
constexpr int kMonsterCount = 62;

// Draws the ground element, then copies the row into Enemy. An id outside the table loads nothing
// after the draw.
void LoadMonster(Game& g, MonsterId id);

}  // namespace lambert
