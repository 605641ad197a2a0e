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

constexpr int16_t kNotSold = 0;  // the price of a piece that no shop sells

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
};

// Each answers nullptr for an id outside its table.
const WeaponDef* FindWeapon(int id);
const ArmorDef* FindArmor(int id);
const ShieldDef* FindShield(int id);
const ItemDef* FindItem(int id);
const CrystalDef* FindCrystal(int id);

}  // namespace lambert
