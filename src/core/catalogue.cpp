// Placeholder until the catalogue's rows are written: every lookup answers "none".
#include "core/catalogue.h"

namespace lambert {

const WeaponDef* FindWeapon(int) { return nullptr; }
const ArmorDef* FindArmor(int) { return nullptr; }
const ShieldDef* FindShield(int) { return nullptr; }
const ItemDef* FindItem(int) { return nullptr; }
const CrystalDef* FindCrystal(int) { return nullptr; }

}  // namespace lambert
