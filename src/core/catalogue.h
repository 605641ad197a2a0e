#pragma once
// The equipment, item and crystal catalogue: constant rows by id.
#include <cstdint>

#include "core/game.h"

namespace lambert {

enum class WeaponId : int16_t {
    ShortSword = 0, LongSword, BattleAxe, AzureDragonBlade, BusterSword, KikuIchimonji, Gungnir, HolyLance,
    KayakSword, DragonFangStaff, FireFang, WindCutterDagger, ThunderGodSword, BloodyLance, Nodachi,
    AmeNoMurakumo, Masamune, Excalibur, DragonKingSword, HolySword,
};
enum class ArmorId : int16_t {
    LeatherArmor = 0, SteelArmor, IronArmor, EarthArmor, SilverArmor, MetalCoat, FullArmor, DragonArmor, ReGion,
    AntiToga, RiDelt, KnightPlate, MirageRobe, AuraPlate, AkamatsuArmor, KisaragiArmor, EmperorArmor,
    DragonKingArmor, GodArmor,
};
enum class ShieldId : int16_t {
    WoodenShield = 0, SteelShield, IronShield, FireWall, SilverShield, KiteShield, RuneGlove, ApolloShield,
    ZirconShield, OrichalcumShield, RichBuckler, StarShield, Untouchable, DragonGauntlet, GenjiGauntlet,
    EmperorShield, DragonKingShield, GodShield,
};
enum class ItemId : int16_t { AngelTear = 1, SpiritPot = 2, ReturnRing = 3 };
enum class CrystalId : int16_t {
    HpUp = 1, WpUp, PowerUp, DefenseUp, SpeedUp, Heal, Charge, ElementalChange, Scope, LightningSpeed,
    DreamIceSword, HeavenFlashSword, JudgmentSword,
};
// The battle techniques; crystal c (6..13) enables technique c - 5.
enum class TechniqueId : int16_t {
    Heal = 1, Charge, ElementalChange, Scope, LightningSpeed, DreamIceSword, HeavenFlashSword, JudgmentSword,
};

constexpr int kWeaponCount = 20;  // ids 0..19
constexpr int kArmorCount = 19;   // ids 0..18
constexpr int kShieldCount = 18;  // ids 0..17
constexpr int kItemCount = 3;     // ids 1..3 (crystals 1..kCrystalCount)

constexpr int16_t kNotSold = 0;      // the price of a piece that no shop sells
constexpr int16_t kSpendsAllWp = -1;  // the WP cost of the technique that spends every WP

struct WeaponDef {
    const char* Name;
    int16_t Attack;
    int16_t Price;
    int16_t CrystalSlots;
    int16_t TradeIn;
};

struct ArmorDef {
    const char* Name;
    int16_t Defense;
    int16_t Price;
    int16_t TradeIn;
};

struct ShieldDef {
    const char* Name;
    int16_t Defense;
    int16_t Price;
    int16_t TradeIn;
};

struct ItemDef {
    const char* Name;
    int16_t GameState::*OwnedFlag;
};

struct CrystalDef {
    const char* Name;
    int16_t Price;
    // Crystals 1..5 raise a statistic; 6..13 enable a technique (its flag), the others nullptr.
    int16_t GameState::*TechniqueFlag;
    // The raised statistic: fitted it is Base x 6 / 5, otherwise Base (nullptr for techniques).
    int16_t GameState::*Raised;
    int16_t GameState::*Base;
    // The current points that the lowered maximum caps when the crystal comes off (HP, WP).
    int16_t GameState::*Capped;
    // The technique it enables (a TechniqueId, 0 for none) and that technique's WP cost.
    int16_t Technique;
    int16_t WpCost;
};

// Each answers nullptr for an id outside its table.
const WeaponDef* FindWeapon(int id);
const ArmorDef* FindArmor(int id);
const ShieldDef* FindShield(int id);
const ItemDef* FindItem(int id);
const CrystalDef* FindCrystal(int id);

}  // namespace lambert
