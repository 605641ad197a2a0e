/*
 * Stock tables for Miria and Son: weapons, armor and shields, items, crystals and a night's stay.
 * Each ShopOffer holds the printed line, the goods and the price actually charged. Shops pick
 * offers by place from 1, so the labels must follow array order. miria.cpp keeps identical tables
 * of its own.
 */
#pragma once
// The stock of Miria and Son, the same goods at the same prices in every shop and the inn.
#include "places/shops.h"

namespace lambert {

inline constexpr ShopOffer kMiriaSonWeapons[] = {
    {"1] エクスカリバー(6)  8000Gold\n", Goods(WeaponId::Excalibur), 8000},
    {"2] 竜王の剣(5)　 　  10000Gold\n", Goods(WeaponId::DragonKingSword), 10000},
};
inline constexpr ShopOffer kMiriaSonArmors[] = {
    {"1] 皇帝の鎧　　8000Gold\n", Goods(ArmorId::EmperorArmor), 8000},
    {"2] 竜王の鎧　　9000Gold\n", Goods(ArmorId::DragonKingArmor), 9000},
    {"3] 皇帝の盾 　 4500Gold\n", Goods(ShieldId::EmperorShield), 4500},
    {"4] 竜王の盾  　5200Gold\n", Goods(ShieldId::DragonKingShield), 5200},
};
inline constexpr ShopOffer kMiriaSonItems[] = {
    {"1] 天使の涙　　　　600Gold\n", Goods(ItemId::AngelTear), 600},
    {"2] 気力の壷　　　　800Gold\n", Goods(ItemId::SpiritPot), 800},
    {"3] リターンリング　900Gold\n", Goods(ItemId::ReturnRing), 900},
};
inline constexpr ShopOffer kMiriaSonCrystals[] = {
    {"1] 天魔閃光剣      15000Gold\n", Goods(CrystalId::HeavenFlashSword), 15000},
    {"2] スピードアップ   5000Gold\n", Goods(CrystalId::SpeedUp), 5000},
    {"3] HPアップ         1500Gold\n", Goods(CrystalId::HpUp), 1500},
};
// StayTheNight refuses the stay when Gold minus 700 is below 0.
inline constexpr ShopOffer kMiriaSonNight[] = {
    {"1] 泊まる　700Gold\n", kOneNight, 700},
};

}  // namespace lambert
