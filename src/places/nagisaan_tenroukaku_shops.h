/*
 * Armor and shield, item, crystal and inn tables that Nagisaan and Tenroukaku sell alike; weapons
 * differ per town and are absent. Each entry's third field is the price charged, while its text is
 * only the printed label. The shops choose offers by place from 1, so labels must follow array
 * order.
 */
#pragma once
// What Nagisaan and Tenroukaku sell alike: everything but their weapons.
#include "places/shops.h"

namespace lambert {

inline constexpr ShopOffer kNagisaanTenroukakuArmors[] = {
    {"1] 赤松の具足　　5500Gold\n", Goods(ArmorId::AkamatsuArmor), 5500},
    {"2] 如月の具足　　6500Gold\n", Goods(ArmorId::KisaragiArmor), 6500},
    {"3] 龍の篭手 　 　3300Gold\n", Goods(ShieldId::DragonGauntlet), 3300},
    {"4] 源氏の篭手  　3800Gold\n", Goods(ShieldId::GenjiGauntlet), 3800},
};
inline constexpr ShopOffer kNagisaanTenroukakuItems[] = {
    {"1] 天使の涙　　　　500Gold\n", Goods(ItemId::AngelTear), 500},
    {"2] 気力の壷　　　　700Gold\n", Goods(ItemId::SpiritPot), 700},
    {"3] リターンリング　800Gold\n", Goods(ItemId::ReturnRing), 800},
};
inline constexpr ShopOffer kNagisaanTenroukakuCrystals[] = {
    {"1] 電光石火        10000Gold\n", Goods(CrystalId::LightningSpeed), 10000},
    {"2] スピードアップ   5000Gold\n", Goods(CrystalId::SpeedUp), 5000},
    {"3] WPアップ         1500Gold\n", Goods(CrystalId::WpUp), 1500},
};
inline constexpr ShopOffer kNagisaanTenroukakuNight[] = {
    {"1] 泊まる　600Gold\n", kOneNight, 600},
};

}  // namespace lambert
