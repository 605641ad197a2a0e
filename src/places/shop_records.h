#pragma once
#include <cstdint>

namespace lambert {

// The equipment shops' preview of a purchase: offered value minus equipped value.
struct ShopPreview {
    int16_t WeaponAttackDelta = 0;
    int16_t ArmorDefenseDelta = 0;
    int16_t ShieldDefenseDelta = 0;
};

}  // namespace lambert
