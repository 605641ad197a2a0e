/*
 * Declares the monster table's row shape and the way a fight's enemy is set up from it. Each
 * MonsterId from 1 to 62 names one constant MonsterDef row, and the implementation checks at
 * compile time that the rows follow the ids. LoadMonster takes a monster from an id to the shared
 * Enemy record: it draws the fight's ground, then copies the row, keeping base copies of attack
 * and defense that the enemy action's ground factor scales. The named inline loaders fix the id,
 * so callers can pick a monster without passing one.
 */
#pragma once
// The bestiary: 62 constant rows, and the loading of one into the current enemy.
#include <cstdint>

#include "battle/battle_records.h"
#include "core/game.h"

namespace lambert {

enum class MonsterId : int16_t {
    // None has no row, so FindMonster gives nullptr for it.
    None = 0,
    // Counting from 1, each later name takes the next value, so a name's position here is its id.
    // Inserting a name shifts every later id, and a row must then be added at the same place in
    // the table.
    ApprenticeBandit = 1, Bandit, BanditSlow, BanditChief, ImperialSoldier, Goblin, Hunter, Zombie,
    FallenWarrior, SkullDragon, PowerPlant, Mimic, Merman, Dullahan, Lizardman, Cerberus, WildBird, Tyrant,
    Zenon, HugeLizard, StoneHead, KaiserDragon, KillerSpider, PyroHydra, Lich, SnowBear, Shumeruke,
    Merumaraizu, MarutaJr, Manticore, Fenrir, DarkBishop, Yeti, RoyalGuard, GreatOgre, Antlion, Sandworm,
    ZemusBreath, Barbariccia, Legard, Rugeie, Rubicante, OctoMammoth, Andaguranda, AbyssWorm, DwarfKing,
    Ainjido, ArmBear, Hawkman, Bahamut, Anima, BlackMonster, Spiritual, HeatHaze, RanfordSoul, Magus,
    // The last name comes out as 62, which kMonsterCount must equal.
    Peshurumega, EliteSoldier, ImperialGuard, GeneralKruger, Fulbright, DemonKingNubora,
};
// Sets the table's size, the upper bound in FindMonster and the extent of the compile-time order
// check. It must change together with the enum and the rows.
constexpr int kMonsterCount = 62;

// One monster as the bestiary holds it.
struct MonsterDef {
    // Must equal the row's position plus one; the table's static check enforces it.
    MonsterId Id;
    const char* Name;
    const char* ElementName;  // as the enemy status screen shows it
    ElementId Element;        // what the ground factors use
    // Loaded as both the enemy's HP and its MaxHP, so every enemy starts at full health.
    int16_t Hp;
    // Attack and Defense become the enemy's bases. An ordinary fight's ground factor scales them
    // by 6/5 or 5/6: an attack of 100 becomes 120 on favouring ground and 83 on weakening ground.
    int16_t Attack;
    int16_t Defense;
    // Subtracted from the enemy's gauge on each tick of the fight driver, so a higher value makes
    // the enemy act sooner.
    int16_t Speed;
    // On a win, Exp is subtracted from the experience the hero still needs and Gold is added to
    // the purse.
    int16_t Exp;
    int16_t Gold;
    // Used only on the enemy status screen.
    int16_t Level;
};

// The row of an id, nullptr outside 1..62.
const MonsterDef* FindMonster(int id);

// Draws the ground element (the final boss's ground is holy with the holy sword, else dark,
// without a draw), then copies the row into Enemy. An id outside the table loads nothing
// after the draw.
void LoadMonster(Game& g, MonsterId id);

// One loader per row from 6 on: the row's LoadMonster.
inline void MonsterGoblin(Game& g) { LoadMonster(g, MonsterId::Goblin); }
inline void MonsterHunter(Game& g) { LoadMonster(g, MonsterId::Hunter); }
inline void MonsterZombie(Game& g) { LoadMonster(g, MonsterId::Zombie); }
inline void MonsterFallenWarrior(Game& g) { LoadMonster(g, MonsterId::FallenWarrior); }
inline void MonsterSkullDragon(Game& g) { LoadMonster(g, MonsterId::SkullDragon); }
inline void MonsterPowerPlant(Game& g) { LoadMonster(g, MonsterId::PowerPlant); }
inline void MonsterMimic(Game& g) { LoadMonster(g, MonsterId::Mimic); }
inline void MonsterMerman(Game& g) { LoadMonster(g, MonsterId::Merman); }
inline void MonsterDullahan(Game& g) { LoadMonster(g, MonsterId::Dullahan); }
inline void MonsterLizardman(Game& g) { LoadMonster(g, MonsterId::Lizardman); }
inline void MonsterCerberus(Game& g) { LoadMonster(g, MonsterId::Cerberus); }
inline void MonsterWildBird(Game& g) { LoadMonster(g, MonsterId::WildBird); }
inline void MonsterTyrant(Game& g) { LoadMonster(g, MonsterId::Tyrant); }
inline void MonsterZenon(Game& g) { LoadMonster(g, MonsterId::Zenon); }
inline void MonsterHugeLizard(Game& g) { LoadMonster(g, MonsterId::HugeLizard); }
inline void MonsterStoneHead(Game& g) { LoadMonster(g, MonsterId::StoneHead); }
inline void MonsterKaiserDragon(Game& g) { LoadMonster(g, MonsterId::KaiserDragon); }
inline void MonsterKillerSpider(Game& g) { LoadMonster(g, MonsterId::KillerSpider); }
inline void MonsterPyroHydra(Game& g) { LoadMonster(g, MonsterId::PyroHydra); }
inline void MonsterLich(Game& g) { LoadMonster(g, MonsterId::Lich); }
inline void MonsterSnowBear(Game& g) { LoadMonster(g, MonsterId::SnowBear); }
inline void MonsterShumeruke(Game& g) { LoadMonster(g, MonsterId::Shumeruke); }
inline void MonsterMerumaraizu(Game& g) { LoadMonster(g, MonsterId::Merumaraizu); }
inline void MonsterMarutaJr(Game& g) { LoadMonster(g, MonsterId::MarutaJr); }
inline void MonsterManticore(Game& g) { LoadMonster(g, MonsterId::Manticore); }
inline void MonsterFenrir(Game& g) { LoadMonster(g, MonsterId::Fenrir); }
inline void MonsterDarkBishop(Game& g) { LoadMonster(g, MonsterId::DarkBishop); }
inline void MonsterYeti(Game& g) { LoadMonster(g, MonsterId::Yeti); }
inline void MonsterRoyalGuard(Game& g) { LoadMonster(g, MonsterId::RoyalGuard); }
inline void MonsterGreatOgre(Game& g) { LoadMonster(g, MonsterId::GreatOgre); }
inline void MonsterAntlion(Game& g) { LoadMonster(g, MonsterId::Antlion); }
inline void MonsterSandworm(Game& g) { LoadMonster(g, MonsterId::Sandworm); }
inline void MonsterZemusBreath(Game& g) { LoadMonster(g, MonsterId::ZemusBreath); }
inline void MonsterBarbariccia(Game& g) { LoadMonster(g, MonsterId::Barbariccia); }
inline void MonsterLegard(Game& g) { LoadMonster(g, MonsterId::Legard); }
inline void MonsterRugeie(Game& g) { LoadMonster(g, MonsterId::Rugeie); }
inline void MonsterRubicante(Game& g) { LoadMonster(g, MonsterId::Rubicante); }
inline void MonsterOctoMammoth(Game& g) { LoadMonster(g, MonsterId::OctoMammoth); }
inline void MonsterAndaguranda(Game& g) { LoadMonster(g, MonsterId::Andaguranda); }
inline void MonsterAbyssWorm(Game& g) { LoadMonster(g, MonsterId::AbyssWorm); }
inline void MonsterDwarfKing(Game& g) { LoadMonster(g, MonsterId::DwarfKing); }
inline void MonsterAinjido(Game& g) { LoadMonster(g, MonsterId::Ainjido); }
inline void MonsterArmBear(Game& g) { LoadMonster(g, MonsterId::ArmBear); }
inline void MonsterHawkman(Game& g) { LoadMonster(g, MonsterId::Hawkman); }
inline void MonsterBahamut(Game& g) { LoadMonster(g, MonsterId::Bahamut); }
inline void MonsterAnima(Game& g) { LoadMonster(g, MonsterId::Anima); }
inline void MonsterBlackMonster(Game& g) { LoadMonster(g, MonsterId::BlackMonster); }
inline void MonsterSpiritual(Game& g) { LoadMonster(g, MonsterId::Spiritual); }
inline void MonsterHeatHaze(Game& g) { LoadMonster(g, MonsterId::HeatHaze); }
inline void MonsterRanfordSoul(Game& g) { LoadMonster(g, MonsterId::RanfordSoul); }
inline void MonsterMagus(Game& g) { LoadMonster(g, MonsterId::Magus); }
inline void MonsterPeshurumega(Game& g) { LoadMonster(g, MonsterId::Peshurumega); }
inline void MonsterEliteSoldier(Game& g) { LoadMonster(g, MonsterId::EliteSoldier); }
inline void MonsterImperialGuard(Game& g) { LoadMonster(g, MonsterId::ImperialGuard); }
inline void MonsterGeneralKruger(Game& g) { LoadMonster(g, MonsterId::GeneralKruger); }
// This row's HP of 3000 is the full-HP figure that the sparing test in the hero's turn compares
// against.
inline void MonsterFulbright(Game& g) { LoadMonster(g, MonsterId::Fulbright); }
// No random draw is made for this monster: the hero's weapon decides the ground.
inline void MonsterDemonKingNubora(Game& g) { LoadMonster(g, MonsterId::DemonKingNubora); }

}  // namespace lambert
