#pragma once
#include <cstdint>

namespace lambert {

// The crystal menu's pending store (see crystals.h).
struct CrystalMenu {
    int16_t PendingSlot = 0;
    int16_t PendingCrystal = 0;
    int16_t PickChoice = 0;
};

}  // namespace lambert
